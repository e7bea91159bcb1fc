/*
 * Declares a script with click handlers for pausing, resuming and going home, two routines, and an
 * onDestroy override, over two required nodes.
 */
#pragma once

#include "game/Prelude.h"

namespace game {

class Pause : public Script {
public:
    Required<Node> pausePopupParent{"pausePopupParent"};
    Required<Node> popup{"popup"};
    int selectionSceneIndex = 0;

    void PauseClicked();
    void ResumeClick();
    void Home();

private:
    void onDestroy() override;
    void unfreeze();
    Routine PausePopupEnableDelay();
    Routine PausePopUpCloseDelay();
};

} // namespace game
