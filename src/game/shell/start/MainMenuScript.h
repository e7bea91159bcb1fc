/*
 * Declares the main menu's script, with button actions as public methods and private routines for
 * the animation and the change of scene.
 */
#pragma once

#include "game/shell/popups/Exit.h"

namespace game {

class MainMenuScript : public Script {
public:
    Required<Node> playBtnGO{"playBtnGO"};
    Required<PositionTween> rateAppTween{"rateAppTween"};
    Required<PositionTween> moreAppTween{"moreAppTween"};
    Required<Exit> exit{"exit"};
    Required<Node> loading{"loading"};

    void PlayButtonPress();
    void LoadScene();
    void PrivacyClicked();
    void MoreApps();
    void RateApp();

private:
    void onStart() override;
    Routine buttonsAnimation();
    Routine pulse();
    Routine openSelection();

    // Set by the first play press and not cleared afterwards.
    bool playClicked = false;
};

} // namespace game
