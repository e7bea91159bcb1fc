#pragma once

#include "game/Prelude.h"

namespace game {

/// Pops a panel open (1) or shut (0). In real time, since these popups freeze the game.
inline void scalePopup(Node& panel, float scale) {
    tween::scaleTo(panel, scale, {.time = 0.2s, .ease = Ease::Linear, .realTime = true});
}

} // namespace game
