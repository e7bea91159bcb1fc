#pragma once

#include "game/shell/popups/Exit.h"
#include "game/shell/routing/LoadingBreak.h"
#include "game/shell/routing/SwitchNextScene.h"

namespace game {

/// A level button's picture of the open position and its lock; a carousel card's lock, after its picture and name.
inline constexpr Part kOpenPosition{"open picture", 0, {"Open"}};
inline constexpr Part kPositionLock{"lock", 1, {"Lock"}};
inline constexpr Part kCardLock{"lock", 2, {"Lock"}};

/// What the level list and the carousel share: starting a patient, and the way back.
class Selection : public Script {
public:
    Required<SwitchNextScene> _switchNextScene{"_switchNextScene"};
    Required<Exit> exit{"exit"};
    Required<Node> loading{"loading"};

    void SetCharacterSelectedInt(int set);
    void CharacterSelected(int CharacterSelect);
    void CharacterSelectedForNext(int CharacterSelect);
    void LoadScene() { start(&Selection::startGameplay); }
    void backButton();

protected:
    explicit Selection(Interstitial interstitial) : interstitial_(interstitial) {}

private:
    Routine startGameplay();

    Interstitial interstitial_;
};

} // namespace game
