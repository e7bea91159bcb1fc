#pragma once

#include "game/shell/hand/Hand.h"
#include "game/surgery/clinic/face/FaceManager.h"
#include "game/surgery/frame/WaitingHint.h"

namespace game::Kelvora {

/// What the face's steps reach on their targets by place: the mark that waits for the tool, the picture that the step
/// shows in its stead, and the tweezer's gripping picture in the hand.
inline constexpr Part kFaceMark{"mark", 0, {"Mark"}};
inline constexpr Part kFaceMarkAfterPicture{"mark", 1, {"Mark"}};
inline constexpr Part kTweezerMark{"mark", 2, {"TweezerMark"}};
inline constexpr Part kCutGuide{"cut guide", 0, {"CutGuide"}};
inline constexpr Part kPatchOnWound{"patch on the wound", 1, {"PatchOnWound"}};
inline constexpr Part kSewn{"sewn stitch", 1, {"Sewn"}};
inline constexpr Part kTweezerGrip{"gripping picture", 0, {"TweezerGrip"}};

/// The drag of a face tool, beside its step script. Armed by the tray, a press shows the tool's picture in the hand
/// and its hints, and switches its trigger box on; it follows the finger; let go off target, it glides home and the
/// tray picture comes back. The step script does everything after a hit.
class FSurgery_ToolMove1 : public Script {
public:
    static constexpr HandTiming kHand{.glide = 0.25s, .swap = 0.26s};

    Ref<Image> tray_img;
    Ref<Node> moving_tool;
    Ref<Node> bottom_tray;
    Vec2 returnPosition{0, 0};
    Ref<FE_FSurgery_Manager> _Manager;
    bool canMove = false;

    void BeginDrag();
    void Drag();
    void EndDrag();
    void ChangeImages();

    bool isArmed() const { return Kelvora::isArmed(node()); }
    /// At rest in its tray, armed and ready to be taken.
    bool waitsInTray() const { return Kelvora::waitsInTray(node(), bottom_tray.get(), canMove); }

private:
    void onStart() override;
    void checkParts() const override { node().part(kInHand); }
    Grip grip() const;

    Hand hand_{*this, &FSurgery_ToolMove1::ChangeImages, kHand};
};

/// What the step scripts of the face tools share: they find their tray and pictures, lock the tool at a hit, and
/// bring it back into the tray themselves before they hand back.
class FaceStepTool : public Script {
public:
    Ref<Node> bottom_tray;
    Ref<Node> moving_tool;
    Ref<FE_FSurgery_Manager> _Manager;

protected:
    void onStart() override;
    void checkParts() const override { node().part(kInHand); }
    void onTriggerEnter(Collider& other) override;
    /// `other` is this tool's target.
    virtual bool isTarget(const Collider& other) const { return other.node().name() == targetName(); }
    virtual std::string targetName() const { return {}; }
    virtual void onHit(Collider& target) = 0;

    /// Its hints go too: a tool that has met its target is never let go.
    void lock() const {
        Kelvora::lock(node());
        _Manager->DisbaleHints();
    }
    void arm() const { Kelvora::arm(node()); }
    void setOwnCollider(bool on) const { node().get<Collider>().setEnabled(on); }
    /// Under `target`, keeping its place in the world, and there to `at`.
    void parkUnder(Node& target, Vec2 at, Seconds time, Ease ease = Ease::Linear) const;
    /// Under the tray again, keeping its place in the world, and home to `at`.
    void backToTray(Vec2 at, Seconds time) const;
    void moveTo(Vec2 at, Seconds time) const { tween::moveTo(node(), at, {.time = time, .ease = Ease::Linear}); }
    void turnTo(float angle, Seconds time) const {
        tween::rotateTo(node(), angle, {.time = time, .ease = Ease::Linear});
    }
    /// The tray picture on, the picture in the hand away.
    void showTrayPicture() const;
    Image& trayPicture() const { return node().get<Image>(); }
    void handBack() const { _Manager->ToolMoveOut(); }
    void finish(Node& target) const { _Manager->PlayFinishParticles(target); }
    void pop(Node& what) const { _Manager->start(&FE_FSurgery_Manager::Pop, Ref<Node>(what)); }
};

} // namespace game::Kelvora
