/*
 * Runs the main menu: music, banner, the entrance of the buttons and where they lead. The start
 * hook launches buttonsAnimation, which ends by launching the endless pulse of the play button. A
 * play press goes through LoadScene to openSelection, which awaits the loading break before it
 * loads the selection scene.
 */
#include "game/shell/start/MainMenuScript.h"

#include "game/services/AdsController.h"
#include "game/shell/routing/LoadingBreak.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/state/Addresses.h"

namespace game {

void MainMenuScript::onStart() {
    if (SoundController::_instance) wardSound().PlayBgMusic();
    start(&MainMenuScript::buttonsAnimation);
    AdsController::Instance->Thread_ShowBanner();
    log::debug("ad will be here as smart banner mainmanu");
}

Routine MainMenuScript::buttonsAnimation() {
    co_await wait(0.8s);
    playBtnGO->get<PositionTween>().enable();
    co_await wait(0.3s);
    rateAppTween->enable();
    moreAppTween->enable();
    start(&MainMenuScript::pulse);
}

Routine MainMenuScript::pulse() {
    constexpr float kBeatScale = 1.3F;
    const auto beatTo = [this](float scale) {
        tween::scaleTo(*playBtnGO, scale, {.time = 0.15s, .ease = Ease::Linear});
    };
    co_await wait(0.3s);
    for (;;) {
        // The three beats aim at 1.3, 1 and 1.3, and the call after the loop returns to 1. Each
        // wait is 0.02 s shorter than the tween before it.
        for (int beat = 0; beat < 3; ++beat) {
            beatTo(beat == 1 ? 1 : kBeatScale);
            co_await wait(0.13s);
        }
        beatTo(1);
        co_await wait(2s);
    }
}

void MainMenuScript::PlayButtonPress() {
    // The exchange returns the old value, so only the first press gets past this line.
    if (std::exchange(playClicked, true)) return;
    exit->StopIEnum();
    LoadScene();
}

void MainMenuScript::LoadScene() { start(&MainMenuScript::openSelection); }

Routine MainMenuScript::openSelection() {
    co_await loadingBreak(loading, Interstitial::Show, 2.5s);
    world().scenes.load("SelectionScene");
}

void MainMenuScript::PrivacyClicked() { world().host.links.open(addresses().privacyPage); }

void MainMenuScript::MoreApps() {
    wardSound().PlayButtonTapSound();
    world().host.links.open(addresses().moreAppsPage);
}

void MainMenuScript::RateApp() {
    wardSound().PlayButtonTapSound();
    world().host.links.open(addresses().storePage);
}

} // namespace game
