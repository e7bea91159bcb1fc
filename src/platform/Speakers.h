#pragma once

#include "engine/host/Mixer.h"

namespace platform {

/// The mixer of the audio device, or a silent one if there is none.
std::unique_ptr<engine::Mixer> openSpeakers();

} // namespace platform
