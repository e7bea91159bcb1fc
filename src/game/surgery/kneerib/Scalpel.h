#pragma once

#include "game/surgery/kneerib/TraceTool.h"

namespace game::Kelvora {

class CharEye_Can;

/// What the scalpels add: the blade that shows while they cut, and the cutting sound.
class Scalpel : public TraceTool {
public:
    void PlayCuttingSound() {
        if (traceArmed()) surgerySound().PlayBodyCuttingSound();
    }
    void StopCuttingSound() { surgerySound().StopBodyCuttingSound(); }
    void KnifeDrag() { Trace(); }

protected:
    using TraceTool::TraceTool;

    Node& blade() const { return moving_tool->part(kBlade); }
    void checkParts() const override { node().part(kInHand).part(kBlade); }
    void onHit(Collider& target) override;
};

/// Cuts the knee open from top to bottom. The cut stops short of the line's end.
class G1_D_Knife : public Scalpel {
public:
    G1_D_Knife();

    Ref<Collider> currentCollider;

private:
    void onHit(Collider& target) override;
    void onTraced() override;
};

/// Cuts along the rib marker's line, which fades as the cut is done.
class G2_D_Knife : public Scalpel {
public:
    G2_D_Knife();

    Ref<Image> marker_line;
    /// The patient's blink, which the scalpel stops with the eyes closed.
    Ref<CharEye_Can> _eye;

    void StopEyeAnim();

private:
    void onStart() override;
    void onTraced() override;
    Routine traceBack() override;
};

} // namespace game::Kelvora
