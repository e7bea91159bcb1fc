#pragma once

#include "game/ward/WardTool.h"

namespace game {

/// The glass slide with the patient's blood, which goes into the slot of the analyser. It stays there, and a second
/// later the view of the blood cells opens.
class bloodSampleGlassTool : public WardTool {
public:
    /// Where it sits in the slot, from the slot's own position.
    static constexpr Vec2 kInSlot{7, -10};

    Required<Node> particles{"particles"};
    Required<Node> BloodParticlesPanel{"BloodParticlesPanel"};

    /// Arms it; it has no pulse, and its hint is the syringe's to show.
    void canMoveEnable() override { WardTool::canMoveEnable(); }

private:
    void onTriggerEnter(Collider& other) override;
    Routine openCellView();
};

/// Sets the blood cells of the cell view drifting, each to and fro at its own pace, for as long as the scene lasts.
class CellsMove : public Script {
    void onStart() override;
};

} // namespace game
