/*
 * Draws the blood group at start, then steps the test through timed coroutines. The intro runs by
 * itself; after that the syringe drives it, calling bloodFillingDone when it is full and
 * bloodShowInTube after the third drop. The group is kept in the fields for the result and in
 * StaticVariables for the badge.
 */
#include "game/ward/lab/GameManagerScript.h"

#include "game/services/AdsController.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/lab/BloodGroup.h"
#include "game/ward/lab/InjectionTool.h"

namespace game {
namespace {

constexpr Seconds kResultFade = 5s;
TweenOptions kSwing(Seconds time) { return {.time = time, .ease = Ease::InBack}; }

} // namespace

void GameManagerScript::onStart() {
    askAds(&AdsController::Thread_HideBigBanner);
    // The upper bound is left out: this draws 1 or 2, and the row below 0 to 2, which keeps the
    // table lookup in range.
    totalBloodResult = world().chance.below(1, 3);
    const BloodGroup group = bloodGroupFor(totalBloodResult, world().chance.below(0, 3));
    bloodTypeText = group.name;
    num1 = group.num1;
    num2 = group.num2;
    StaticVariables::BloodType = bloodTypeText;
    start(&GameManagerScript::intro);
    showSceneBanner("ad will be here as smart banner Gamemanaegr");
}

Routine GameManagerScript::intro() {
    co_await wait(1s);
    tween::moveToX(*bloodTestTube1, -20, kSwing(0.5s));
    co_await wait(0.3s);
    tween::moveToX(*injectionParent, -10, kSwing(1s));
    co_await wait(1.2s);
    handhint->show();
}

Routine GameManagerScript::swapRack() {
    tween::moveToX(*bloodTestTube1, -850, kSwing(0.5s));
    co_await wait(0.5s);
    tween::moveToX(*bloodTestTubes, 0, kSwing(0.5s));
    co_await wait(0.5s);
    wardSound().PlayBubbleSound(true);
    // Armed after the rack's slide has had its time, so the syringe is not offered before its
    // tubes are there.
    movingInjection->canMoveEnable();
    hint3->show();
}

void GameManagerScript::bloodShowInTube(int /*tube*/) {
    for (int tube = 0; tube < static_cast<int>(bloodShow.size()); ++tube) {
        // An unused num2 is -1 and matches no index: A+ (0, -1) shows tube 0 alone, O+ (0, 1)
        // shows 0 and 1.
        if (tube != num1 && tube != num2) continue;
        Node& result = *bloodShow.at(tube);
        auto& picture = result.get<Image>();
        picture.opacity = 0;
        result.show();
        picture.crossFade(1, kResultFade);
    }
    FinalPopupShow();
}

void GameManagerScript::FinalPopupShow() {
    wardSound().PlayThermometerSlide();
    Timer->show();
    start(&GameManagerScript::popup);
}

// The waits add up to 1 + 1.2 + 0.9 + 4 = 7.1 s, which is kPopupAfter, so the two must change
// together.
Routine GameManagerScript::popup() {
    co_await wait(1s);
    _needleTweenRotate->playForward();
    co_await wait(1.2s);
    wardSound().PlayTempAlert();
    co_await wait(0.9s);
    timerSlide->playReverse();
    wardSound().PlayThermometerSlide();
    co_await wait(4s);
    wardSound().PlayBubbleSound(false);
    bubbleParticles->hide();
    bloodText->text = "your blood group is " + bloodTypeText +
                      " and your patients\u2019 have diagnosed with lethal virus in his blood cells,inject medicine to "
                      "him.";
    wardSound().PlayPopUp();
    finalPopup->show();
}

} // namespace game
