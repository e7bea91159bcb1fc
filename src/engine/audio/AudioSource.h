#pragma once

#include "engine/host/Mixer.h"
#include "engine/scene/Component.h"

namespace engine {

/// A baked sound, by name. Holding one keeps it loaded.
class Clip {
public:
    Clip() = default;
    Clip(std::string_view name);
    Clip(const char* name) : Clip(std::string_view(name)) {}

    const ClipInfo& info() const;

private:
    std::shared_ptr<const ClipInfo> info_;
};

/// Plays one clip at a time, and any number of one-shots on top. It falls silent when its node is hidden.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(Clip sound, bool looping = false) : clip(std::move(sound)), loop(looping) {}

    Clip clip;
    bool loop = false;
    float volume = 1;
    bool playOnEnable = false;

    /// From the beginning, even if it is playing.
    void play();
    /// Goes on after a pause, starts if it is stopped, and leaves a playing source alone.
    void keepPlaying();
    void pause();
    void stop();
    bool isPlaying() const;
    void playOneShot(const Clip& sound) const;

private:
    void onEnable() override;
    void onDisable() override { stop(); }

    VoiceId voice_ = 0;
};

} // namespace engine
