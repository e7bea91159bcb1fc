#pragma once

#include "game/shell/routing/SwitchNextScene.h"
#include "game/ward/bloodsample/RubTool.h"

namespace game {

/// The cotton pressed on the skin when the needle is out. In the blood sample it ends the scene; after the
/// injection it hands over to the next tool.
class CottonRubTool : public RubTool {
public:
    static constexpr int kInjectionScene = 4;

    CottonRubTool() : RubTool({.target = "cottonMedicine", .stainFade = 1s, .hidesTargetHint = false}) {}

    /// The number of the scene that it is in.
    int gamplayNum = 2;
    Ref<SwitchNextScene> _switchNextScene;

private:
    /// Its home is where the scene put it, though it waits somewhere else until it is armed.
    void onStart() override;
    void handOver() override;
    Routine nextScene();
};

} // namespace game
