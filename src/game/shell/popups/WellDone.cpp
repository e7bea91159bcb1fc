/*
 * Showing the panel applies the unlock rule; its button refills the countdown, shows the loading
 * node and loads the selection scene 0.1 s later.
 */
#include "game/shell/popups/WellDone.h"

#include "game/shell/hud/countdown.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"

namespace game {

void WellDone::onEnable() { applyUnlockRule(); }

void WellDone::NextLevel() {
    constexpr float kTimeForNextLevel = 150;
    countdown::time = kTimeForNextLevel;
    // The selection scene moves on to the next entry when it finds this flag, and the last entry
    // has none after it.
    if (levelPosition() < kLastPosition) StaticVariables::cameAfterLevelEnd = true;
    LoadingGO->show();
    after(0.1s, &WellDone::LoadNext);
}

} // namespace game
