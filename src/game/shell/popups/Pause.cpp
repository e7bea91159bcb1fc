#include "game/shell/popups/Pause.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/popups/PopupScale.h"

namespace game {

void Pause::PauseClicked() {
    stop(&Pause::PausePopUpCloseDelay);
    node().bringToFront();
    Exit::stopExitPopUp = true;
    pausePopupParent->show();
    AdsController::Instance->Thread_ShowBigBanner();
    log::debug("ad will be here as big banner on pause");
    start(&Pause::PausePopupEnableDelay);
}

Routine Pause::PausePopupEnableDelay() {
    scalePopup(*popup, 1);
    co_await wait(0.2s);
    AdsController::Instance->Thread_ShowInterstitial();
    log::debug("ad will be here as intertitial on pause");
    world().clock.timeScale = 0;
}

void Pause::ResumeClick() {
    unfreeze();
    showSceneBanner("ad will be here as smart banner on pause");
    scalePopup(*popup, 0);
    start(&Pause::PausePopUpCloseDelay);
}

Routine Pause::PausePopUpCloseDelay() {
    co_await wait(0.5s);
    pausePopupParent->hide();
}

void Pause::Home() {
    countdown::time = countdown::kFullTime;
    unfreeze();
    Exit::stopAtLoading = true;
    AdsController::Instance->Thread_ShowBanner();
    log::debug("ad will be here as smart banner on pause");
    world().scenes.load(selectionSceneIndex);
}

void Pause::unfreeze() {
    // Left to run, the opening step would freeze the game after all, with no popup left to resume from.
    stop(&Pause::PausePopupEnableDelay);
    Exit::stopExitPopUp = false;
    world().clock.timeScale = 1;
}

void Pause::onDestroy() {
    // A scene change that was already under way can take the open popup with it.
    if (Exit::stopExitPopUp) unfreeze();
}

} // namespace game
