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
    void checkParts() const override {
        UiStepTool::checkParts();
        node().part(kCap);
    }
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

} // namespace game::Kelvora
