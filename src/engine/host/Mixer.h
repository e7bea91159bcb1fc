#pragma once

#include "engine/host/Catalog.h"

#include <span>

namespace engine {

using VoiceId = int;

/// Makes the sound. The engine keeps track of what is playing itself, so this base class, which is silent,
/// serves where there is no audio device.
class Mixer {
public:
    virtual ~Mixer() = default;

    /// Loads these clips and frees all others.
    virtual void prepare(std::span<const ClipInfo* const> /*clips*/) {}
    virtual void start(VoiceId /*voice*/, const ClipInfo& /*clip*/, bool /*loop*/, float /*volume*/) {}
    virtual void stop(VoiceId /*voice*/) {}
    virtual void setPaused(VoiceId /*voice*/, bool /*paused*/) {}
};

} // namespace engine
