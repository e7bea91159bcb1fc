#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

class G1_D_ForcepCollision;

/// The knee's retractor stick. Placed in the wound, one drag of it pushes the tissue aside; after the syringe a
/// second drag puts the tissue back, and the stick leaves to let the retractor close.
class G1_D_Stick : public UiStepTool {
public:
    static constexpr Vec2 kPlaced{-30, 130};

    G1_D_Stick();

    /// The stick as it stands in the wound, which takes the drags of both passes.
    Ref<Node> stick_inpos;
    Required<Node> tissue{"tissue"};
    bool isTissueRemoved = false;
    Ref<G1_D_ForcepCollision> _forceps;
    /// Shows the first pass's stroke on the placed stick.
    Ref<Node> pressHint;
    /// Shows the second pass's stroke; the syringe shows it.
    Ref<Node> backHint;

    void JhilriDrag();

private:
    void onStart() override;
    void onHit(Collider& target) override;
    void push(Vec2 stickTo, Vec2 tissueTo) const;
};

} // namespace game::Kelvora
