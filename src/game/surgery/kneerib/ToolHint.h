#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// Shows a hint for as long as its condition holds: a hand from the tray to the target while a tool waits to be
/// taken, for instance. It sits on a node that stays shown, beside the hint.
class ToolHint : public Script {
public:
    Required<Node> hint{"hint"};
    std::function<bool()> waiting;

private:
    void onFrame() override { hint->setShown(waiting && waiting()); }
};

} // namespace game::Kelvora
