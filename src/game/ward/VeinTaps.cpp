/*
 * Raises the veins' opacity and the progress bar together, tap by tap, until a last tap fills both
 * and hands over to veinsComplete().
 */
#include "game/ward/VeinTaps.h"

#include "game/shell/hud/ProgressBar.h"
#include "game/shell/sound/SoundController.h"

namespace game {

void VeinTaps::hideVeins() const {
    vein->crossFade(0, 0s);
    vein->enable();
}

void VeinTaps::setVeins(float alpha) const {
    vein->crossFade(alpha, 0s);
    if (auto* bar = Tap7Object->find<ProgressBar>()) bar->UpdateBarFill(alpha);
}

void VeinTaps::tap7Times() {
    if (!tapEnable) return;
    if (tapCount < kCountedTaps) {
        wardSound().PlayHandTap();
        ++tapCount;
        veinAlpha += kVeinsPerTap;
        setVeins(veinAlpha);
        return;
    }
    // Eight taps reach only about 0.8, so this one sets 1 outright. Clearing the flag first makes
    // further taps do nothing.
    tapEnable = false;
    TapCircleHint->hide();
    TapHint->hide();
    setVeins(1);
    veinsComplete();
}

} // namespace game
