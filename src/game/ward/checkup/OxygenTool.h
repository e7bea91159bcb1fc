#pragma once

#include "game/ward/checkup/CheckUpTool.h"

namespace game {

class OxygenTool : public CheckUpTool {
public:
    OxygenTool();

    Required<Node> OxygenParticles{"OxygenParticles"};

    /// Its hint is the scene manager's to show.
    void canMoveEnable() override { WardTool::canMoveEnable(); }

private:
    void beginStep() override;
    Routine oxygenToolDone();
};

} // namespace game
