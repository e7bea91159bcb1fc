#pragma once

#include "game/surgery/clinic/face/FaceToolMove.h"

namespace game::Kelvora {

/// The cotton swab rubs medicine over the wound: each new touch of the wound makes the medicine a tenth stronger and
/// fills a tenth of the step bar, and the tenth touch finishes the step.
class FSurgery_Cotton : public FaceStepTool {
public:
    static constexpr float kPerContact = 0.1F;

    Ref<Image> medicine;
    Colour medicine_color{kWhite};
    /// Shown when the step ends.
    Ref<Node> fireman_zoom;
    float progressAmount = 0;
    /// The step bar has been opened for this rubbing.
    bool Once = false;

private:
    std::string targetName() const override { return "CottonCollider"; }
    void onHit(Collider& target) override;
    Routine CottonBack(Ref<Node> target);
};

/// The laser draws the cut around the damaged patch, from where it is parked beside the line.
class FSurgery_laser : public FaceStepTool {
public:
    static constexpr int kFills = 29;
    static constexpr float kPerFill = 0.035F;

    /// The beam, which plays while the laser cuts.
    Ref<Node> Laser;

private:
    std::string targetName() const override { return "LaserCollider"; }
    void onHit(Collider& target) override;
    Routine LaserAni(Ref<Node> target);
};

/// The tweezer lifts the damaged patch out along the laser's cut and carries it away, and healthy skin shows beneath.
class F_Surgery_Tweezer : public FaceStepTool {
public:
    /// The tweezer gripping, the first child of its picture in the hand.
    Ref<Node> tweezer_inposition;
    Ref<Node> laser_cut;
    /// Its parent stays where it was, for the particles.
    Ref<Node> damaged_tissue;
    Ref<Node> tissue_underneath;

private:
    void onStart() override;
    void checkParts() const override { node().part(kInHand).part(kTweezerGrip); }
    std::string targetName() const override { return "TweezerCollider"; }
    void onHit(Collider& target) override;
    Routine TweezerAnimation();
};

} // namespace game::Kelvora
