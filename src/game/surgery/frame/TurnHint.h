#pragma once

#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

/// Shows its hint while the player is to make a move with a tool: the tool is out and armed, the finger is up, and
/// the target still waits for it.
class TurnHint : public Script {
public:
    Required<Node> tool{"tool"};
    Required<Node> hint{"hint"};
    /// The move is still to be made: as a rule, its target is still on.
    std::function<bool()> due = [] { return true; };
    /// Also while the tool is locked in the player's hand between two targets, as the tweezer is.
    bool whileLocked = false;

private:
    void onFrame() override {
        hint->setShown(tool->isActive() && (whileLocked || isArmed(*tool)) && !world().pointer.isDown() && due());
    }
};

} // namespace game::Kelvora
