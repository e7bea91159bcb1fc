#pragma once

#include "game/shell/sound/SoundEffectPlay.h"
#include "scenes/pieces/Basics.h"

namespace scenes {

/// "SoundEffects", where the blood-draw scripts look for their effects, with a clip for each number.
SoundEffectPlay& addSoundEffects(Node& root);

} // namespace scenes
