#pragma once

#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

/// Shows its hint while the player is to make a move with a tool: the tool is out and armed, the finger is up, and
/// the target still waits for it.
class TurnHint : public Script {
public:
    Required<Node> tool{"tool"};
    Required<Collider> target{"target"};
    Required<Node> hint{"hint"};
    /// A target that must have been reached first, if any.
    Ref<Collider> after;

private:
    void onFrame() override {
        const bool due = !after || !after->isEnabled();
        hint->setShown(due && tool->isActive() && isArmed(*tool) && target->isEnabled() && target->node().isActive() &&
                       !world().pointer.isDown());
    }
};

} // namespace game::Kelvora
