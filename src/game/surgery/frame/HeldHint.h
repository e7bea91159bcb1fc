#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// A mark that a tool's drag shows on its target while the tool is in the hand. The drag shows all its marks at each
/// press and leaves them when a step keeps the tool, so this puts a mark out of sight for good once its target has
/// been dealt with.
class HeldHint : public Script {
public:
    Required<Node> hint{"hint"};
    std::function<bool()> done = [] { return false; };

private:
    void onFrame() override {
        if (done()) hint->hide();
    }
};

} // namespace game::Kelvora
