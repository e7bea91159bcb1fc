/*
 * Turns presses into vein visibility: tap7Times raises the alpha step by step, then clears
 * tapEnable and passes control to the scene's veinsComplete.
 */
#include "game/ward/bloodsample/VeinTaps.h"

#include "game/shell/sound/SoundController.h"

namespace game {

void VeinTaps::prepareVeins() const {
    vein->crossFade(0, 0s);
    vein->enable();
}

void VeinTaps::setVeins(float alpha) const {
    vein->crossFade(alpha, 0s);
    if (ProgressBar* progress = bar()) progress->UpdateBarFill(alpha);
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
    // The completing tap is silent.
    tapEnable = false;
    TapCircleHint->hide();
    TapHint->hide();
    // Eight taps have reached about 0.8, so the ninth jumps the rest of the way.
    setVeins(1);
    veinsComplete();
}

} // namespace game
