#pragma once

#include "game/surgery/clinic/face/FaceToolMove.h"

namespace game::Kelvora {

class SwitchScene;

/// The glue tube spreads glue over the cleaned wound.
class F_Surgery_Glue : public FaceStepTool {
public:
    /// Starts small and grows over the wound.
    Ref<Node> glue;
    Ref<Node> this_collider;

private:
    std::string targetName() const override { return "GlueCollider"; }
    void onHit(Collider& target) override;
    Routine GlueBack();
};

/// The skin patch is laid where the damaged patch was.
class F_Surgery_Skin : public FaceStepTool {
private:
    std::string targetName() const override { return "SkinCollider"; }
    void onHit(Collider& target) override;
    Routine NextTool();
};

/// The needle sews ten stitches, one on each marked point, re-armed where it stands between them; after the tenth the
/// wound is closed and the view goes back to the whole patient for the bandage.
class F_Surgery_Stitch : public FaceStepTool {
public:
    static constexpr const char* kStitchTag = "StitchColliderTag";
    static constexpr int kStitches = 10;

    int sewed = 0;
    Ref<Node> sew_collider;
    Ref<SwitchScene> _switchScene;
    Ref<Node> bandageCollider;
    Ref<Node> head_injury;
    Ref<Node> new_skin;

private:
    void onStart() override;
    bool isTarget(const Collider& other) const override { return other.node().tag == kStitchTag; }
    void onHit(Collider& target) override;
    Routine SewBack();
};

/// The bandage unrolls across the forehead, and its step ends the operation.
class F_Surgery_Bandage : public FaceStepTool {
public:
    static constexpr int kFills = 10;
    static constexpr float kPerFill = 0.1F;

    Ref<Image> bandage;

private:
    std::string targetName() const override { return "BandageCollider"; }
    void onHit(Collider& target) override;
    Routine BandageAni();
};

} // namespace game::Kelvora
