/*
 * Runs the closing scene as a chain in which one stage starts the next: the patient shows, the
 * bubble opens, onFrame types the thanks, and TextComplete closes the bubble and brings up the
 * report card. textAnimBool hands control from the routines to onFrame and back.
 */
#include "game/ward/final/FinalScreen.h"

#include "game/services/AdsController.h"
#include "game/shell/decor/Typewriter.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"

namespace game {
namespace {

/// Ten clock units to a second.
constexpr float kClockRate = 10;

} // namespace

void FinalScreen::onStart() {
    const int patient = StaticVariables::CharacterSelect;
    patientIndex_ = patient - 1;
    Characters.at(patientIndex_)->show();
    textDisplay = patient == 1 ? fullText1 : fullText2;
    (patient == 3 ? FemaleTick2 : MaleTick1)->show();
    if (patient != 1) {
        if (StaticVariables::sceneTypeBool) {
            Detail1->show();
        } else {
            bloodText->text = StaticVariables::BloodType;
            Detail2->show();
        }
    }
    start(&FinalScreen::popupScale);
}

Routine FinalScreen::popupScale() {
    // A patient past the end of the table keeps the bubble where the scene put it.
    if (patientIndex_ < static_cast<int>(kPopupPositions.size()))
        PopupPosition->position = kPopupPositions.at(patientIndex_);
    co_await wait(1s);
    wardSound().PlayPopUp();
    popTween->playForward();
    start(&FinalScreen::TextStart);
}

Routine FinalScreen::TextStart() {
    co_await wait(1s);
    mouthAnim.at(patientIndex_)->show();
    textAnimBool = true;
}

void FinalScreen::onFrame() {
    if (!textAnimBool) return;
    // With wordsPerSecond at 3, two seconds give 20 clock units and so 60 letters. The product is
    // taken anew each frame, so a change of speed midway also rescales what has been typed
    // already.
    timeElapsed += kClockRate * frameTime();
    Typed typed = GetWords(textDisplay, timeElapsed * wordsPerSecond);
    Popuptext->text = std::move(typed.shown);
    if (!typed.complete) return;
    // Cleared before the routine starts, so that the next frame doesn't start TextComplete a
    // second time.
    textAnimBool = false;
    start(&FinalScreen::TextComplete);
}

Routine FinalScreen::TextComplete() {
    mouthAnim.at(patientIndex_)->hide();
    co_await wait(0.2s);
    TextPopup->playReverse();
    co_await wait(2s);
    particles->show();
    CongratesScreen->show();
    CharactersReportPopup.at(patientIndex_)->show();
    wardSound().congratulationSound();
    CharacterUnlocking();
    askAds(&AdsController::Thread_ShowBigBanner);
    // Runs on its own, so its one-second wait before the interstitial doesn't hold up the flag
    // below.
    start(&FinalScreen::delayADD);
    StaticVariables::cameAfterLevelEnd = true;
}

void FinalScreen::CharacterUnlocking() { applyUnlockRule(); }

Routine FinalScreen::delayADD() {
    reportPatientLevel("Completed");
    co_await wait(1s);
    askAds(&AdsController::Thread_ShowInterstitial);
}

} // namespace game
