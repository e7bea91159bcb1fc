/*
 * Fills two kinds of bar: the ward's closes a share of the gap to its target every frame, while
 * the operation's starts a tween for each hit, between BarArrive() and BarBack().
 */
#include "game/shell/hud/ProgressBar.h"

#include <algorithm>

namespace game {

void ProgressBar::UpdateBarFill(float newValue) { fillValue = std::clamp(newValue, 0.F, 1.F); }

void ProgressBar::onFrame() {
    constexpr float kEaseRate = 10;
    // A frame of 0.05 s covers half the gap; from 0.1 s on, the cap lands on the target without
    // overshooting.
    const float share = std::min(kEaseRate * frameTime(), 1.F);
    if (useScale) {
        float& height = progressBarFill->node().scale.y;
        height = blend(height, fillValue, share);
    } else {
        progressBarFill->setFill(blend(progressBarFill->fill(), fillValue, share));
    }
}

namespace Kelvora {

void ProgressBar::onCreate() {
    if (!instance) instance = this;
}

void ProgressBar::BarArrive() {
    fillBar->setFill(0);
    if (!Bar->isOpen()) Bar->toggle();
}

void ProgressBar::FillingBar(float amount) {
    // Sums the hits and not the fill on screen, so a hit during a running tween still counts in
    // full.
    prevAmount += amount;
    Sequence(node()).to(property::fill(*fillBar), prevAmount, 0.5s, anim);
}

Routine ProgressBar::barFillAndBack() {
    co_await wait(0.5s);
    Sequence(node()).to(property::fill(*fillBar), 1, 0.25s, anim);
    if (Bar->isOpen()) Bar->toggle();
    prevAmount = 0;
}

} // namespace Kelvora
} // namespace game
