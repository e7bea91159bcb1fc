/*
 * Opens and closes the popup for leaving the game, with the freeze and the interstitial as timed
 * steps beside it. Opening freezes the clock only once `stopAtLoading` is cleared, `exitDelay`
 * after the start. Closing lets time run again unless `stopExitPopUp` says that the pause popup is
 * still open.
 */
#include "game/shell/popups/Exit.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/PopupScale.h"

namespace game {

void Exit::onStart() {
    exitButtonGO->setShown(isMainMenu);
    start(&Exit::EnableExitClick);
}

void Exit::onFrame() {
    if (world().keys.wentDown('S')) cancelPendingSteps();
}

Routine Exit::EnableExitClick() {
    log::debug("{}", stopAtLoading);
    co_await wait(exitDelay);
    stopAtLoading = false;
    log::debug("After {}", stopAtLoading);
}

void Exit::ExitClicked() {
    countdown::time = countdown::kFullTime;
    node().bringToFront();
    exitPopupParent->show();
    AdsController::Instance->Thread_ShowBigBanner();
    log::debug("ad will be here as banner appExit exit");
    scalePopup(*popup, 1);
    start(&Exit::delayedAd);
    if (!stopAtLoading) start(&Exit::AnimStopE, 0.F);
}

Routine Exit::delayedAd() {
    // In real time, since AnimStopE may stop the game clock before this wait is over.
    co_await waitReal(0.3s);
    AdsController::Instance->Thread_ShowInterstitial();
    log::debug("ad will be here as intertitial AppExit exit");
}

Routine Exit::AnimStopE(float timeScale) {
    co_await wait(0s);
    world().clock.timeScale = timeScale;
    log::debug("time scale {}", timeScale);
}

void Exit::NoClick() {
    // Opened over a frozen game, the freeze step is still waiting, and would strike as soon as time ran again.
    stop(&Exit::AnimStopE);
    scalePopup(*popup, 0);
    if (stopExitPopUp) {
        // The clock stays frozen on this branch, so the popup is hidden after a real-time wait.
        start(&Exit::wait5sec);
    } else {
        world().clock.timeScale = 1;
        after(0.21s, &Exit::ExitPopupCloseDelay);
    }
    AdsController::Instance->Thread_ShowBanner();
    log::debug("ad will be here as smart banner exit");
}

Routine Exit::wait5sec() {
    co_await waitReal(0.5s);
    exitPopupParent->hide();
}

void Exit::StopIEnum() {
    // An EnableExitClick still waiting would clear the flag again once its delay ran out.
    cancelPendingSteps();
    stopAtLoading = true;
}

void Exit::cancelPendingSteps() {
    stop(&Exit::EnableExitClick);
    stop(&Exit::AnimStopE);
}

} // namespace game
