/*
 * Runs the level list and decides on start whether to wait for a tap or go on by itself.
 * LevelCharacterDecide takes the position in the list, looks up its value in kLevelTable and
 * passes it to continueWith. That sends surgery values to loadSurgery and ward values to the
 * shared start in Selection. CharacterLocks then opens the buttons of the unlocked entries.
 */
#include "game/shell/selection/SelectionScript.h"

#include "game/shell/state/MyConstants.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"

#include <algorithm>

namespace game {

void SelectionScript::onStart() {
    LevelCharacterDecide(false);
    CharacterLocks();
}

void SelectionScript::LevelCharacterDecide(bool RunOldCode) {
    // Taken and cleared in one step, so that one finished level leads on once.
    const bool afterLevel = std::exchange(StaticVariables::cameAfterLevelEnd, false);
    const int position = levelPosition();
    if (afterLevel && RunOldCode) {
        // Counts values, not positions: the last value plus one, held at kLevelCount.
        continueWith(std::min(MyConstants::SelectedCharacter + 1, kLevelCount));
    } else if (afterLevel && position < kLastPosition) {
        // The new position is stored before the level starts, since the start leaves this scene.
        CharacterPreffing(position + 1);
        continueWith(kLevelTable.at(position + 1));
    } else {
        StaticVariables::CharacterSelect = RunOldCode ? 1 : kLevelTable.at(position);
        StaticVariables::CharacterSelectAsli = StaticVariables::CharacterSelect;
        AdsController::Instance->Thread_ShowBanner();
    }
}

void SelectionScript::continueWith(int value) {
    SetCharacterSelectedInt(value);
    // Surgery scenes are loaded by build index, which is the value plus kSurgerySceneOffset; lower
    // values are ward patients.
    if (value >= kFirstSurgeryValue)
        LoadSceneMulti(value + kSurgerySceneOffset);
    else
        CharacterSelectedForNext(value);
}

void SelectionScript::CharacterPreffing(int pref) { preferences().setInt(MyConstants::LevelNumberPref, pref); }

void SelectionScript::LoadSceneMulti(int SceneNum) {
    // Takes the offset off again, so SelectedCharacter holds the value however this was called.
    MyConstants::SelectedCharacter = SceneNum - kSurgerySceneOffset;
    start(&SelectionScript::loadSurgery, SceneNum);
}

Routine SelectionScript::loadSurgery(int buildIndex) {
    // The panel stays for 3 s in all: 1.5 s before the interstitial and 1.5 s after it.
    co_await loadingBreak(loading, Interstitial::Show, 1.5s);
    world().scenes.load(buildIndex);
}

void SelectionScript::checkParts() const {
    for (const Ref<Button>& button : customer)
        for (const Part& part : {kOpenPosition, kPositionLock}) button->node().part(part);
}

void SelectionScript::CharacterLocks() {
    // Bounded by the buttons as well, in case more entries are unlocked than the list has.
    for (int i = 0; i < std::min(unlockedCount(), static_cast<int>(customer.size())); ++i) {
        Button& button = *customer[i];
        button.setInteractable(true);
        button.node().part(kOpenPosition).show();
        button.node().part(kPositionLock).hide();
    }
}

} // namespace game
