#pragma once

#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// The knee tweezer: it picks the knee cap out of the wound and lays it on the hand tray, which slides away with it.
class G1_D_Tweezer : public UiStepTool {
public:
    G1_D_Tweezer();

    Ref<Node> tweezer_closed;
    Required<Node> knee_cap{"knee_cap"};
    /// Slides in when played forward and out in reverse.
    Required<PositionTween> hand_tray{"hand_tray"};

private:
    void onStart() override;
    void checkParts() const override { node().part(kInHand).part(kTweezerClosed); }
    void onHit(Collider& target) override;
    Routine TweezerAnimation();
    void closeIn();
};

/// The knee saw. It serves two steps: the lower cut, and after the lower implant part the upper cut.
class G1_D_Grinder : public UiStepTool {
public:
    G1_D_Grinder();

    Required<Node> lower_bonepiece{"lower_bonepiece"};
    Required<Node> upper_bonepiece{"upper_bonepiece"};
    /// Its parent is the uncut bone.
    Required<Node> upper_bonecut{"upper_bonecut"};
    /// The cutter's frames are this followed by 2 to 6. The scene must preload them.
    std::string cutter_location;
    Ref<Image> cutter;
    Required<Collider> coll_upper{"coll_upper"};
    Ref<Node> hint_lower;
    Ref<Node> hint_upper;
    bool isLowerCollided = false;
    Required<Particles> boneParticles{"boneParticles"};

    void CutterAnimation();

private:
    void onStart() override;
    void onHit(Collider& target) override;
    std::vector<Ref<Node>> pressHints() const override { return {isLowerCollided ? hint_upper : hint_lower}; }
    Routine CutterAnimation_E();
    Routine GrinderAnimation_1();
    Routine GrinderAnimation_2();
    void stopCutting();
    /// Takes the piece off the bone and out of the picture. Returns where it was, for the sparkles.
    Routine carryAway(Ref<Node> piece, float fromY);
    void GrinderBack();

    Ref<Node> cutFrom_;
};

/// A knee implant part, which snaps onto its sawn bone and stays there.
class ImplantPart : public UiStepTool {
protected:
    struct Values {
        std::string target;
        Vec2 seat;
        Vec2 sparkles;
        /// The release acts only while it is held.
        bool releaseNeedsHold;
    };
    explicit ImplantPart(Values values);

private:
    void onHit(Collider& target) override;
    bool releaseAllowed() const override { return !values_.releaseNeedsHold || canMove; }

    Values values_;
};

class G1_D_LowerClip : public ImplantPart {
public:
    G1_D_LowerClip();
};

class G1_D_UpperClip : public ImplantPart {
public:
    G1_D_UpperClip();
};

} // namespace game::Kelvora
