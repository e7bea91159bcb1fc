#pragma once

#include "game/shell/routing/SwitchNextScene.h"
#include "game/ward/WardTool.h"

namespace game {

/// The plaster, the last tool of the injection: it goes over the puncture, and the visit moves on to the thanks.
class SaniplastTool : public WardTool {
public:
    /// Beside the puncture, so that the pad covers it.
    static constexpr Vec2 kOffPoint{7, -10};

    Required<Node> finishParticles{"finishParticles"};
    /// The injection site, whose hint the plaster puts away.
    Required<Collider> injectionColl{"injectionColl"};
    Required<SwitchNextScene> _switchNextScene{"_switchNextScene"};
    /// The patient's smile, for when it is all over.
    Ref<Node> smile;

private:
    void onTriggerEnter(Collider& other) override;
    Routine ToolDone();
};

} // namespace game
