#pragma once

#include "game/surgery/frame/TrayEffects.h"

namespace game {
class PanelAnimation;
}

namespace game::Kelvora {

/// The tray of a sprite operation: it slides in with one instrument at a time, in the order of `tools`, arms it after
/// a short pulse, slides out when its step is done, and after the last step opens the well-done panel.
class ToolsManager : public Script {
public:
    static constexpr float kTrayOut = 8;
    static constexpr Seconds kSlideTime = 0.7s;
    /// The tool swells from its own size, turns white as the pulse ends, and keeps the size at which it stopped.
    static constexpr ArmingPulse kPulse{
        .growth = 0.2F, .whiteAfter = ArmingPulse::kLength, .end = ArmingPulse::End::Kept};

    /// The live one.
    static inline Ref<ToolsManager> instance;

    std::vector<Ref<Node>> tools;
    int tool_no = 0;
    Ref<Node> curr_tool;
    Required<Node> bottom_tray{"bottom_tray"};
    Required<PanelAnimation> WellDone{"WellDone"};
    Required<Particles> wellDoneParticles{"wellDoneParticles"};
    Required<Particles> FinishParticles{"FinishParticles"};
    std::string nextGameplayPref;

    void FirstTool();
    void ToolIn();
    void ToolOut();
    void GameplayEnd();
    void ShowWellDone();
    void PlayFinishParticles(Node& collider, Vec2 pos);

    /// The tray has been started, and a tool is being served.
    bool hasBegun() const { return begun_; }

private:
    /// Before the tools start: the eye's first tool starts the tray as soon as it is there.
    void onCreate() override;
    void onStart() override;
    Routine EnableTool();
    Routine showAd();

    bool begun_ = false;
};

} // namespace game::Kelvora
