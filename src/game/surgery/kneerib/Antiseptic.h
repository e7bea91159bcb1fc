#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// An antiseptic bottle. Its cap waits aside in the tray while it is held; on the wound it pours, and the stain,
/// the target's child 0, spreads to full size.
class Medicine : public UiStepTool {
public:
    Ref<Node> cap;
    Required<Particles> medicinePartices{"medicinePartices"};

    void ChangeImages() override;

protected:
    struct Values {
        HandRules rules;
        Vec2 pose;
        TweenOptions park;
        /// The knee's bottle rises as it pours and leaves its drops falling.
        bool knee;
    };
    explicit Medicine(const Values& values) : UiStepTool(values.rules), values_(values) {}

private:
    void onStart() override;
    void onPress() override;
    void onRelease() override { PutCap(); }
    void onHit(Collider& target) override;
    void PutCap() const;
    Routine MedicineAnimation(Ref<Node> medicine);
    void MedicineBack();

    Values values_;
};

class G1_D_Medicine : public Medicine {
public:
    G1_D_Medicine();
};

class G2_D_Medicine : public Medicine {
public:
    G2_D_Medicine();
};

/// A cotton swab rubbed over the antiseptic stain: every entry into it counts, and the fifteenth ends the step.
class StainCotton : public UiStepTool {
public:
    static constexpr int kRubs = 15;

    int collision_no = 0;

    StainCotton() : UiStepTool({}) {}

private:
    void onHit(Collider& target) override;
    Routine CottonBack(Ref<Node> medicine);
};

class G1_D_Cotton : public StainCotton {};
class G2_D_Cotton : public StainCotton {};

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
