#pragma once

#include "game/Prelude.h"
#include "game/shell/popups/PanelAnimation.h"
#include "game/surgery/frame/OperationEnd.h"
#include "game/surgery/frame/ToolTag.h"
#include "game/surgery/frame/TrayEffects.h"

namespace game::Kelvora {

class KneeSurgery_Manager;

/// The tray of a canvas operation: it brings the operation's tools one at a time on a bar that slides in from the
/// side, takes each step's hand-back, and ends the operation on the well-done panel. The knee's and the rib cage's
/// trays differ only in timings and in which hand-backs bring the next tool by themselves.
class UiToolTray : public Script {
public:
    static constexpr float kTrayInX = 0;
    static constexpr float kTrayOutX = 800;
    static constexpr Seconds kSlideTime = 0.7s;
    static constexpr Seconds kLeaveTime = 0.4s;

    Required<Node> tray{"tray"};
    int tool_no = 0;
    /// In step order, children of the tray, hidden until their turn.
    std::vector<Ref<Node>> tools;
    Ref<Node> curr_tool;
    Required<Particles> FinishParticles{"FinishParticles"};
    Required<Particles> toolParticles{"toolParticles"};
    Required<Particles> wellDoneParticles{"wellDoneParticles"};
    Required<PanelAnimation> wellDone{"wellDone"};
    /// The preference key of the operation's played flag.
    std::string nextGameplayPref;
    /// Its place among the hub's patients, for the done button of a hub visit.
    HubPatient patient = HubPatient::Knee;
    /// The hub started the operation. Played from the level list, it leaves the hub's next patient alone.
    bool fromHub = false;

    virtual void BringTray();
    void TrayBack();
    virtual void GameplayEnd() = 0;
    virtual void DoneClick() = 0;
    /// A step has succeeded at `pos` under `collider`.
    void PlayFinishParticles(Node& collider, Vec2 pos = {0, 0});

protected:
    /// Where the trays of the family differ.
    struct Settings {
        /// From the bring to the pulse.
        Seconds pulseAfter;
        /// From a hand-back to the next bring.
        Seconds nextToolAfter;
        ArmingPulse pulse;
        /// From the pulse's end to the routine's.
        Seconds afterPulse = 0s;
        FinishBurst burst;
    };
    explicit UiToolTray(const Settings& settings) : settings_(settings) {}

    void onStart() override;
    virtual Routine EnableTool();
    /// The step just handed back brings the next tool by itself.
    virtual bool bringsNext(int finished) const = 0;
    virtual bool hidesPrevious(int toolNo) const { return toolNo > 0; }
    /// Shows and arms the current tool, puts the one before away, and slides the tray in with it.
    void bringCurrent();

    void slideTray(float x, Seconds time, Ease ease) const;
    void leave() const { slideTray(kTrayOutX, kLeaveTime, Ease::InBack); }
    /// The hub has been played, and brings its next patient; the timer is full for them.
    void backToTheHub() const;
    Routine CallAd(Seconds delay);
    void playWellDoneSounds();
    void fadeOut();

    const Settings& settings() const { return settings_; }

private:
    Settings settings_;
};

/// The knee replacement's tray. The stick and both implant parts stay where they are while later tools are served,
/// and after the syringe the forceps' closing routine brings the next tool.
class ToolsManager_knee : public UiToolTray {
public:
    static constexpr int kKneeGameplayNo = 4;
    /// The tool swells to 1.2, turns white a little into the pulse, and ends at 1 whatever its size before.
    static constexpr ArmingPulse kPulse{.size = 1.2F, .whiteAfter = 0.2s, .end = ArmingPulse::End::One};

    ToolsManager_knee();

    Ref<KneeSurgery_Manager> _surgeryManager;

    void BringTray() override;
    void GameplayEnd() override;
    void ShowWellDone();
    void DoneClick() override;

private:
    void onStart() override;
    bool bringsNext(int finished) const override { return finished != 9; }
    bool hidesPrevious(int toolNo) const override;
    Routine ChangeScene();
    Routine SceneChange();
};

/// The rib cage's tray. After the forceps the zoom brings the next tool, and after the stick's second pass the
/// forceps' closing routine does.
class ToolsManager_2 : public UiToolTray {
public:
    static constexpr int kRibGameplayNo = 5;
    /// The tool swells by 0.2 from its size, turns white a little into the pulse, and gets its size back.
    static constexpr ArmingPulse kPulse{.growth = 0.2F, .whiteAfter = 0.2s, .end = ArmingPulse::End::Restored};

    ToolsManager_2();

    void GameplayEnd() override;
    void DoneClick() override;
    /// A short pop of `tool`'s scale.
    Routine Pop(Ref<Node> tool);

private:
    bool bringsNext(int finished) const override { return finished != 1 && finished != 8; }
    Routine ChangeScene();
};

} // namespace game::Kelvora
