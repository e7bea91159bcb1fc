#pragma once

#include "game/ward/checkup/CheckUpTool.h"

namespace game {

class OxygenTool : public CheckUpTool {
public:
    OxygenTool();

    Required<Node> OxygenParticles{"OxygenParticles"};

    /// Its hint is the scene manager's to show, so it passes over the check-up tools' own.
    void canMoveEnable() override { WardTool::canMoveEnable(); } // NOLINT(bugprone-parent-virtual-call)

private:
    void beginStep() override;
    Routine oxygenToolDone();
};

} // namespace game
