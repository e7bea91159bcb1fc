#pragma once

#include "game/Prelude.h"

namespace game {

/// Asks whether to leave the game, and freezes it meanwhile unless a scene change is near.
class Exit : public Script {
public:
    /// The pause popup is open, so closing this one must leave the game frozen.
    static inline bool stopExitPopUp = false;
    /// A scene change is under way or only just over, so opening must not freeze the game.
    static inline bool stopAtLoading = true;

    Required<Node> exitPopupParent{"exitPopupParent"};
    Required<Node> popup{"popup"};
    Required<Node> exitButtonGO{"exitButtonGO"};
    bool isMainMenu = false;
    Seconds exitDelay = 3s;

    void ExitClicked();
    void YesClick() { world().requestQuit(); }
    void NoClick();
    /// Call before leaving the scene.
    void StopIEnum();

private:
    static inline const ProcessState state{stopExitPopUp, stopAtLoading};

    void onStart() override;
    void onFrame() override;
    void cancelPendingSteps();
    Routine EnableExitClick();
    Routine delayedAd();
    Routine AnimStopE(float timeScale);
    Routine wait5sec();
    void ExitPopupCloseDelay() { exitPopupParent->hide(); }
};

} // namespace game
