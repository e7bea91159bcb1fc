/*
 * Compares the spot's width scale with the last frame's: growth starts the drops, and over 0.25 s
 * without growth stops them.
 */
#include "game/blooddraw/SlideDrips.h"

namespace game {

void SlideDrips::onAnimate() {
    auto& drops = node().get<Particles>();
    const float size = spot->scale.x;
    if (size > lastSize_) {
        still_ = 0s;
        if (!dripping_) drops.play();
        dripping_ = true;
    } else if (still_ += Seconds(frameTime()); dripping_ && still_ > kKeepDripping) {
        drops.stop();
        dripping_ = false;
    }
    lastSize_ = size;
}

} // namespace game
