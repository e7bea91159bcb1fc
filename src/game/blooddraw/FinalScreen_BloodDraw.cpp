/*
 * Plays the closing scene on two tracks that start together: the waving pictures repeat on a
 * timer, while onFrame types the thank-you text once TextStart has raised textAnimBool. When the
 * text is complete, onFrame stops the repeats and starts TextComplete, which brings up the
 * congratulations and applies the unlock rule. HomeButton can cut in at any point, so it does the
 * unlocking and the reporting itself.
 */
#include "game/blooddraw/FinalScreen_BloodDraw.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"

#include <cmath>

namespace game {

std::string FinalScreen_BloodDraw::GetWords(const std::string& text, float wordCount) {
    if (wordCount > static_cast<float>(text.size())) return text;
    // Counts of 2.5 and 3 both give two characters. At 0 the clamp holds the result at 0, since −1
    // would turn into a huge unsigned size.
    const auto shown = static_cast<std::size_t>(std::max(0.F, std::ceil(wordCount) - 1));
    return text.substr(0, shown);
}

std::string FinalScreen_BloodDraw::frame(int number) const {
    return fmt::format("Final Screen/Char_{}/sprite_{}", StaticVariables::CharacterSelect, number);
}

void FinalScreen_BloodDraw::onStart() {
    BloodDrawMenu::onStart();
    FadeObj->playForward();
    FadeObj->node().get<Image>().acceptsTouches = false;
    getNode("Character").get<Image>().picture = frame(1);
    start(&FinalScreen_BloodDraw::TextStart);
    every(0.1s, 2.5s, &FinalScreen_BloodDraw::AnimRepeat);
}

// One wave lasts 1 + 0.5 + 3 × 0.3 = 2.4 s, which fits within the 2.5 s that onStart gives the
// timer.
Routine FinalScreen_BloodDraw::AnimationStart() {
    auto& anim = getNode("anim").get<Image>();
    co_await wait(1s);
    anim.picture = frame(2);
    anim.enable();
    co_await wait(0.5s);
    for (const int number : {3, 4, 5, 6}) {
        anim.picture = frame(number);
        if (number < 6) co_await wait(0.3s);
    }
}

Routine FinalScreen_BloodDraw::TextStart() {
    co_await wait(1s);
    textAnimBool = true;
}

void FinalScreen_BloodDraw::onFrame() {
    if (!textAnimBool) return;
    // With the default speed of 2 this types 5 × 2 = 10 characters a second.
    timeElapsed += kTypingClockRate * frameTime();
    const float count = timeElapsed * wordsPerSecond;
    getNode("PopupText").get<Text>().text = GetWords(fullText1, count);
    // The same strict test as in GetWords, so the typing ends only in a frame that has shown the
    // whole text.
    if (count <= static_cast<float>(fullText1.size())) return;
    textAnimBool = false;
    cancel(&FinalScreen_BloodDraw::AnimRepeat);
    start(&FinalScreen_BloodDraw::TextComplete);
}

Routine FinalScreen_BloodDraw::TextComplete() {
    co_await wait(0.5s);
    getNode("Popup").get<ScaleTween>().playReverse();
    co_await wait(2s);
    getNode("Sparkles").get<Particles>().play();
    playSound(kCongratsSound);
    CongratesScreen->show();
    CharacterUnlocking();
}

// Runs twice when Home is pressed after the congratulations: from TextComplete, then from
// HomeButton.
void FinalScreen_BloodDraw::CharacterUnlocking() { applyUnlockRule(); }

void FinalScreen_BloodDraw::HomeButton() {
    countdown::time = countdown::kFullTime;
    exit->StopIEnum();
    playSound(kButtonSound);
    LevelCompletedReport::send();
    // Leaving before the thanks were over still counts as finishing: the level list moves on, so it must unlock.
    CharacterUnlocking();
    StaticVariables::resetAllVariables();
    // Set after the reset, so that the reset cannot clear it.
    StaticVariables::cameAfterLevelEnd = true;
    world().scenes.load("SelectionScene");
}

void LevelCompletedReport::send() {
    Node& messenger = world().tree.sceneRoot().addChild("LevelCompletedReport");
    messenger.keepAcrossScenes();
    messenger.add<LevelCompletedReport>().start(&LevelCompletedReport::delayADD);
}

// The node removes itself at the end, because no scene change will.
Routine LevelCompletedReport::delayADD() {
    reportPatientLevel("Completed");
    co_await wait(1s);
    askAds(&AdsController::Thread_ShowInterstitial);
    node().destroy();
}

} // namespace game
