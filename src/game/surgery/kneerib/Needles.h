#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// A suture needle: one stitch at each point tagged "NeedleColliderTag". Between stitches it waits, armed, at the
/// point just sewn, so that the player drags it on from there; after the last it goes home and shows the bandage's
/// target. A stitch point's child 0 is its stitch and child 1 its mark.
class SutureNeedle : public UiStepTool {
public:
    static constexpr const char* kStitchTag = "NeedleColliderTag";

    int sewed = 0;
    Required<Node> bandage_colliders{"bandage_colliders"};

protected:
    struct Values {
        HandRules rules;
        int stitches;
        Vec2 parked;
    };
    explicit SutureNeedle(Values values) : UiStepTool(values.rules), values_(values) {}

    void onHit(Collider& target) override;
    virtual Routine NeedleAnimation(Ref<Node> stitch) = 0;
    bool isLastStitch() const { return sewed == values_.stitches; }
    /// After the last stitch.
    void finishSewing();

private:
    Values values_;
};

/// Seven stitches in the knee; it nods down into the skin and up again for each.
class G1_D_Needle : public SutureNeedle {
public:
    G1_D_Needle();

    void ChangeImages() override;

private:
    Routine NeedleAnimation(Ref<Node> stitch) override;
};

/// Four stitches across the rib cage's wound; it only turns as it sews.
class G2_D_Needle : public SutureNeedle {
public:
    G2_D_Needle();

    /// Switched off and on again as the needle starts, which restarts the patient's blink.
    Ref<Node> eye;
    bool allSewed = false;

    void EnableEye() const;

private:
    void onStart() override;
    Routine NeedleAnimation(Ref<Node> stitch) override;
};

/// A second knee needle that is itself the picture in the hand, a child of its tray icon `tray_sew`. It has a drag
/// handler only: it is held from the press on the icon.
class G1_D_NeedleCollision : public Script {
public:
    static constexpr int kStitches = 7;

    Ref<Node> tray_sew;
    Vec2 returnPosition{0, 0};
    int sewed = 0;
    Required<Node> bandage_colliders{"bandage_colliders"};
    Ref<UiToolTray> _toolmanager;

    void Drag();
    void ChangeImages();

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    Routine NeedleAnimation(Ref<Node> stitch);
    void NeedleBack();

    /// Brings the needle home after the last stitch, as the family's tools come home from a step; its own
    /// `ChangeImages` gives the tray its picture back.
    Hand hand_{*this, &G1_D_NeedleCollision::ChangeImages, UiStepTool::handTiming({})};
};

} // namespace game::Kelvora
