#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// The rib tweezer: it picks the loose bone piece and then follows the finger, without a press, until it is brought
/// onto the hand tray, which slides away with it.
class G2_D_Tweezer : public UiStepTool {
public:
    G2_D_Tweezer() : UiStepTool({}) {}

    Ref<Node> tweezer_closed;
    Required<PositionTween> hand_tray{"hand_tray"};
    Required<Node> bone{"bone"};
    Ref<Node> forParticles;
    Vec2 mousePosition{0, 0};

    void ChangeTag();

private:
    void onStart() override;
    void checkParts() const override { node().part(kInHand).part(kTweezerClosed); }
    void onFrame() override;
    void onHit(Collider& target) override;
    void pick(Collider& target);
    void drop();
    void closeIn();
    void TweezerBack();
};

/// The rib saw: two cuts, left and right in either order; it re-arms itself after the first.
class G2_D_Grinder : public UiStepTool {
public:
    G2_D_Grinder() : UiStepTool({.colliderOffAtStart = true, .colliderWhileHeld = true}) {}

    std::string cutter_location;
    Ref<Image> cutter;
    int collision_no = 0;
    Required<Particles> boneParticles{"boneParticles"};
    /// The rings on the two cuts; a press shows those still to be cut.
    Ref<Node> hint_left;
    Ref<Node> hint_right;

    void CutterAnimation();

private:
    void onStart() override;
    void checkParts() const override { node().part(kInHand).part(kCutter); }
    std::vector<Ref<Node>> pressHints() const override { return uncut_; }
    void onHit(Collider& target) override;
    Routine CutterAnimation_E();
    Routine GrinderAnimation();
    void GrinderBack();

    std::vector<Ref<Node>> uncut_;
};

/// The rib screws: a hit shows the screw that the site holds, pops it, and puts the screws straight back in the tray.
class G2_D_Screw : public UiStepTool {
public:
    G2_D_Screw() : UiStepTool({.dragNeedsHold = true}) {}

    int collision_no = 0;

    void ChangeTag() { arm(); }
    void ChangeImages() override;

private:
    void onHit(Collider& target) override;
};

/// The rib drill: it turns each placed screw tight for 3 s, and after the second moves the clip's target under the
/// mask.
class G2_D_Drill : public UiStepTool {
public:
    G2_D_Drill()
        : UiStepTool(
              {.colliderOffAtStart = true, .dragNeedsHold = true, .colliderWhileHeld = true, .uprightHome = true}) {}

    int collision_no = 0;
    Required<Node> clip_collider{"clip_collider"};
    Required<Node> mask{"mask"};

    void ChangeImages() override;

private:
    void onHit(Collider& target) override;
    Routine DrillAnimation(Ref<Node> screw);
};

/// The rib clip: a hit shows the clip that its target holds, and the tool is back in the tray at once.
class G2_D_Clip : public UiStepTool {
public:
    G2_D_Clip() : UiStepTool({}) {}

private:
    void onHit(Collider& target) override;
};

} // namespace game::Kelvora
