#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// The rib's suction tube. Parked on the wound it waits for the suction machine's on button, which runs 2 s of
/// suction.
class G2_D_Tube : public UiStepTool {
public:
    G2_D_Tube() : UiStepTool({}) {}

    Required<Node> pointer{"pointer"};
    /// Its own image is the idle button, its first child the pressed one.
    Required<Node> on_button{"on_button"};
    Required<Node> bulb{"bulb"};
    Required<Image> blood{"blood"};
    Ref<Node> hint_2;

    void StartMachine();

private:
    void checkParts() const override {
        node().part(kInHand).part(kTubePlaced);
        if (on_button) on_button->part(kPressedButton);
    }
    void onHit(Collider& target) override;
    Routine TubeAnimation();
    void TubeBack();
};

/// The rib's shock tool: parked on the ribs it buzzes for a while, then arms the rib cage.
class G2_D_Shock : public UiStepTool {
public:
    G2_D_Shock() : UiStepTool({}) {}

    Required<Node> rib_cage{"rib_cage"};
    Ref<Node> shock_coll;

private:
    void checkParts() const override {
        UiStepTool::checkParts();
        if (rib_cage) rib_cage->part(kHappyHeart);
    }
    void onHit(Collider& target) override;
    Routine ShockBack();
};

} // namespace game::Kelvora
