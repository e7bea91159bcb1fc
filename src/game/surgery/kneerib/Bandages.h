#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// The knee's bandage: it wraps the wound as it slides down it, and ends the operation.
class G1_D_Bandage : public UiStepTool {
public:
    G1_D_Bandage();

    Ref<Node> bandage;
    /// The bandage on the patient in the whole view.
    Required<Node> bandage_onChar{"bandage_onChar"};

private:
    void onPress() override { turnInHand(-90); }
    void onRelease() override { turnInHand(0); }
    void onHit(Collider& target) override;
    void turnInHand(float degrees) const { tween::rotateTo(*moving_tool, degrees, {.time = kReturnTime}); }
    Routine BandageAnimation();
    void BandageBack();
};

/// The rib cage's bandage: it wraps the wound as it slides across it, and ends the operation.
class G2_D_Bandage : public UiStepTool {
public:
    static constexpr const char* kTargetTag = "BandageColliderTag";

    G2_D_Bandage() : UiStepTool({.colliderOffAtStart = true, .colliderWhileHeld = true}) {}

    Ref<Node> bandage;
    Ref<Node> curr_collider;

    void BandageBack();

private:
    void onHit(Collider& target) override;
    Routine BandageAnimation();
};

} // namespace game::Kelvora
