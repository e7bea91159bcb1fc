/*
 * Plays the hand's closing and opening as two separately armed taps. TapOnHandEnable and
 * TapOnHandEnableReverse show the marker and set a direction flag; TapHandFunction consumes the
 * flag and starts the matching routine. Closing ends by showing the vein hints, opening by arming
 * the cotton and sliding it in.
 */
#include "game/ward/bloodsample/TapOnHandScript.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/state/StaticVariables.h"

namespace game {
namespace {

constexpr Seconds kFrameTime = 0.2s;
constexpr float kMarkerPulse = 1.4F;
constexpr Seconds kVeinsFade = 2s;

} // namespace

void TapOnHandScript::TapOnHandEnable() {
    if (std::exchange(forwardBoolAnim, true)) return;
    pulseMarker();
    handPressEnable = handPressAnimForward = true;
}

void TapOnHandScript::TapOnHandEnableReverse() {
    pulseMarker();
    handPressEnable = handPressAnimReverse = true;
}

void TapOnHandScript::pulseMarker() {
    TapHere->show();
    // A pulse may still be running from an earlier call; stopping it first keeps two looping
    // scales off the same node.
    tween::stop(*TapHere);
    tween::scaleTo(*TapHere, kMarkerPulse, {.time = kFrameTime, .ease = Ease::Linear, .loop = Loop::PingPong});
}

void TapOnHandScript::hideMarker() {
    tween::stop(*TapHere);
    TapHere->hide();
}

void TapOnHandScript::TapHandFunction() {
    if (!handPressEnable) return;
    if (std::exchange(handPressAnimForward, false)) {
        hideMarker();
        start(&TapOnHandScript::HandPressAnimation);
    } else if (std::exchange(handPressAnimReverse, false)) {
        wardSound().PlayHandTap();
        hideMarker();
        veins->crossFade(0, kVeinsFade);
        cottonMedicine->crossFade(0, kVeinsFade);
        // In other scenes the tap only fades the pictures: the routine uses cottonTool and
        // cottonHint, which are optional.
        if (gamplayNum == kBloodSampleScene) start(&TapOnHandScript::ReverseHandAnimation);
    }
    handPressEnable = false;
}

Image* TapOnHandScript::hand() const {
    const int patient = StaticVariables::CharacterSelect;
    // Tested before at(), which would throw for a number outside the array; on null the routines
    // skip the frames and still go on.
    if (patient < 1 || patient > kPatients) return nullptr;
    return CharacterImg.at(patient - 1).get();
}

void TapOnHandScript::showFrame(int frame) const {
    hand()->picture = SprChar.at(StaticVariables::CharacterSelect - 1).at(frame);
}

Routine TapOnHandScript::HandPressAnimation() {
    co_await wait(0.5s);
    if (hand()) {
        for (int frame = 1; frame < kFrames; ++frame) {
            if (frame > 1) co_await wait(kFrameTime);
            showFrame(frame);
        }
    }
    circleHintForVeins->show();
    handHintForVeins->show();
    Tap7Times->show();
}

Routine TapOnHandScript::ReverseHandAnimation() {
    co_await wait(0.5s);
    if (hand()) {
        // The fist is frame 4, so opening shows 3, 2, 1 and 0 with a wait after each, 0.8 s in
        // all, before the cotton comes.
        for (int frame = kFrames - 2; frame >= 0; --frame) {
            showFrame(frame);
            co_await wait(kFrameTime);
        }
    } else {
        co_await wait(kFrameTime);
    }
    cottonTool->canMoveEnable();
    cottonHint->show();
    tween::moveToX(cottonTool->node(), 0, {.time = 0.3s, .ease = Ease::Linear});
}

} // namespace game
