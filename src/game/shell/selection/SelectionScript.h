#pragma once

#include "game/shell/selection/Selection.h"

namespace game {

/// The level list: sixteen entries that unlock one by one. After a level it starts the next without being asked.
class SelectionScript : public Selection {
public:
    SelectionScript() : Selection(Interstitial::Show) {}

    /// By position. A button's first child shows when it is unlocked; its second is the lock.
    std::vector<Ref<Button>> customer;

    void CharacterPreffing(int pref);
    void LoadSceneMulti(int SceneNum);
    void CharacterLocks();
    /// With `RunOldCode` it counts the entries in their own order instead of the list's.
    void LevelCharacterDecide(bool RunOldCode);

private:
    void onStart() override;
    void checkParts() const override;
    void continueWith(int value);
    Routine loadSurgery(int buildIndex);
};

} // namespace game
