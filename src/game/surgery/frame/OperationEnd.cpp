/*
 * Keeps the player's progress through the operations and leads from a finished one back to the
 * hub. `DoneClick` stores the progress first, then refills the timer, and only then shows the
 * loading panel and starts the scene change.
 */
#include "game/surgery/frame/OperationEnd.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"

#include <algorithm>

namespace game::Kelvora {
namespace {

constexpr int kMostLevelsPlayed = 12;

} // namespace

// A second call returns false until the hub sets the flag again.
bool OperationRoute::takeHubVisit() { return std::exchange(cameFromHub, false); }

void recordOperationPlayed(const std::string& playedFlag) {
    if (MyUtils::GetBool(playedFlag)) return;
    MyUtils::SetBool(playedFlag, true);
    const int played = MyUtils::GetInt(MyConstants::LEVELS_PLAYED);
    // The operation's flag is set even when the count stands still: 11 becomes 12, and 12 stays
    // 12.
    if (played < kMostLevelsPlayed) MyUtils::SetInt(MyConstants::LEVELS_PLAYED, played + 1);
}

int storedHubPatient() { return std::clamp(MyUtils::GetInt(MyConstants::GAMEPLAY_NO), 0, kHubPatients - 1); }

void bringHubPatient(int next) {
    if (next > storedHubPatient()) MyUtils::SetInt(MyConstants::GAMEPLAY_NO, next);
}

void advanceHub(HubPatient finished) {
    MyUtils::SetBool(MyConstants::IS_PLAYED_ONCE, true);
    // Knee is 3, so 4 comes next, and a stored 5 would stay. After Throat, 7 + 1 reaches the count
    // of patients, and the stored number is left alone.
    const int next = static_cast<int>(finished) + 1;
    if (next >= kHubPatients) {
        MyUtils::SetBool(MyConstants::ALL_GP_PLAYED, true);
        return;
    }
    bringHubPatient(next);
}

void OperationWellDone::DoneClick() {
    if (std::exchange(clicked_, true)) return;
    Exit::stopAtLoading = true;
    advanceHub(patient);
    countdown::time = countdown::kFullTime;
    // The well-done panel's big banner would hide the ambulance's arrival in the hub.
    if (AdsController::Instance) AdsController::Instance->Thread_ShowBanner();
    LoadingGO->show();
    after(0.1s, &OperationWellDone::loadNext);
}

} // namespace game::Kelvora
