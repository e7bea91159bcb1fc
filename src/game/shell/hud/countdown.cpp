#include "game/shell/hud/countdown.h"

#include "game/services/AdsController.h"

#include <algorithm>
#include <cmath>

namespace game {

void countdown::onStart() { Sequence(node()).to(property::x(*clock), kClockX, 2s, Ease::OutBack); }

void countdown::CountTimer() {
    if (finished_) return;
    if (time > 0) {
        speed += frameTime();
        time -= frameTime();
        timeUp = false;
        // Once a second is plenty for the log.
        if (std::string shown = TimeDisplayUpdate(time); shown != timerText->text) {
            timerText->text = std::move(shown);
            log::debug("speed : {}", speed);
            log::debug("Remainging Time is : {}", time);
        }
    } else if (!timeUp) {
        timeUp = true;
        hidTouchControls_ = touchControlsGO && touchControlsGO->isShown();
        if (hidTouchControls_) touchControlsGO->hide();
        PopupParent->show();
        Popupchild->setScale(1);
        log::debug("you are runing out of time ");
    }
}

std::string countdown::TimeDisplayUpdate(float totalSeconds) {
    const long seconds = std::lround(std::max(totalSeconds, 0.F) * 1000) / 1000;
    return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

void countdown::rewarded() {
    log::debug("Rewarded called for +60 sec");
    timerrewarded = "Videocompleted";
    // The facade gives the minute itself when no video can be shown; without one no video ever will.
    if (AdsController::Instance)
        AdsController::Instance->Thread_ShowRewardedVideoAd();
    else
        rewardvideosucuess();
}

void countdown::rewardvideosucuess() {
    constexpr float kRewardTime = 60;
    time = kRewardTime;
    closePopup();
}

void countdown::closePopup() {
    PopupParent->hide();
    Popupchild->setScale(0);
    if (std::exchange(hidTouchControls_, false)) touchControlsGO->show();
}

void countdown::levelFinished() {
    auto* timer = findComponent<countdown>();
    if (!timer) return;
    timer->finished_ = true;
    // The last step may have played to its end behind the popup.
    timer->closePopup();
}

} // namespace game
