#pragma once

#include "game/surgery/frame/UiToolTray.h"

namespace game::Kelvora {

/// The face operation's tray. It brings each tool a second after the last one was handed back, arms it as the tray
/// slides in and pulses it; while a tool is held it shows that tool's hints; and after the bandage it opens the
/// well-done panel. Its tools hand back through `ToolMoveOut`.
class FE_FSurgery_Manager : public UiToolTray {
public:
    /// The hub's patient after this one.
    static constexpr int kNextHubPatient = 3;
    static constexpr int kStitchingNeedle = 5;
    static constexpr int kBandage = 6;
    static constexpr int kStitchHints = 10;
    /// The bandage's second hint, after those of the stitches.
    static constexpr int kBandageHint = kStitchingNeedle + kStitchHints;
    /// White at once, swelling to 1.2; the tool keeps the size that the pulse had reached, and the next press sets it
    /// back.
    static constexpr ArmingPulse kPulse{.size = 1.2F, .whiteAfter = 0s, .end = ArmingPulse::End::Kept};

    FE_FSurgery_Manager();

    /// At least sixteen: one for each tool, with the stitching needle's ten from its own on and the bandage's second
    /// after them.
    std::vector<Ref<Node>> hints;
    /// Set by a hand-back, until the next tool has been served: a second hand-back meanwhile would skip a tool.
    bool calledOnce = false;

    /// Serves the current tool, a second from now.
    Routine EnableTool() override;
    void ToolMoveOut();
    void ShowHints() { setHints(true); }
    void DisbaleHints() { setHints(false); }
    /// A short swell of `tool`.
    Routine Pop(Ref<Node> tool);
    void GameplayEnd() override;
    void DoneClick() override;

private:
    void onStart() override;
    void onDestroy() override;
    bool bringsNext(int /*finished*/) const override { return false; }
    void setHints(bool shown) const;
    std::vector<Ref<Node>> currentHints() const;
    Routine GameplayEnd_E();
    Routine CallAd();
    Routine ChangeScene();

    bool hasWaitingHandBack_ = false;
};

} // namespace game::Kelvora
