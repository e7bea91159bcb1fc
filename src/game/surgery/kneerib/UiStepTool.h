#pragma once

#include "game/shell/hand/Hand.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/frame/UiToolTray.h"
#include "game/surgery/frame/WaitingHint.h"

namespace game::Kelvora {

/// How a canvas tool behaves in the hand. Each flag is on for the tools that behave so.
struct HandRules {
    bool colliderOffAtStart = false;
    /// A press while it is held is ignored.
    bool onePressAtATime = false;
    /// It follows the finger only between its own press and release.
    bool dragNeedsHold = false;
    /// Its trigger box is on only while it is held.
    bool colliderWhileHeld = false;
    /// From a release off target to the swap back to the tray picture, just before it is home.
    Seconds changeImagesAfter = 0.21s;
    /// Let go off target, it turns upright on its way home.
    bool uprightHome = false;
};

/// An instrument in the tray of a canvas operation. The tray arms it with "MoveToolTag"; a press shows its picture in
/// the hand and the hints of its targets; it follows the finger; let go off target it glides home and can be taken
/// again; on a target it locks itself ("Untagged") and plays its step, and at the step's end it hands back to the
/// tray. Its node has the tray picture, a trigger box and the drag bindings; child 0 is the picture in the hand.
class UiStepTool : public Script {
public:
    static constexpr Seconds kReturnTime = 0.25s;

    Ref<Node> bottom_tray;
    Ref<Image> tray_img;
    Ref<Node> moving_tool;
    /// Its place in the tray.
    Vec2 returnPosition{0, 0};
    Ref<UiToolTray> _toolsmanager;
    /// Shown while it is held.
    std::vector<Ref<Node>> hints;
    /// Held.
    bool canMove = false;

    void BeginDrag();
    void Drag();
    void EndDrag();
    /// Back to the tray picture.
    virtual void ChangeImages();

    bool isArmed() const { return Kelvora::isArmed(node()); }
    /// At rest in its tray, armed and ready to be taken.
    bool waitsInTray() const { return Kelvora::waitsInTray(node(), bottom_tray.get(), canMove); }
    /// A release swaps the pictures as its rules say; the way home from a step, as the tool arrives.
    static HandTiming handTiming(const HandRules& rules) {
        return {.glide = kReturnTime, .swap = rules.changeImagesAfter, .swapOnReturn = kReturnTime};
    }

protected:
    explicit UiStepTool(HandRules rules) : rules_(rules), hand_(*this, &UiStepTool::ChangeImages, handTiming(rules)) {}

    void onStart() override;
    void checkParts() const override { node().part(kInHand); }
    void onTriggerEnter(Collider& other) override;

    virtual void onHit(Collider& target) = 0;
    /// What a press shows; the release hides all `hints`.
    virtual std::vector<Ref<Node>> pressHints() const { return hints; }
    virtual void onPress() {}
    virtual void onRelease() {}
    virtual bool releaseAllowed() const { return true; }

    Collider& trigger() const { return node().get<Collider>(); }
    void lock() const { Kelvora::lock(node()); }
    void arm() const { Kelvora::arm(node()); }
    /// Under `target`, keeping its place in the world.
    void enter(Node& target) const { node().setParent(target); }
    void park(Node& target, Vec2 at, const TweenOptions& move = {.time = kReturnTime}) const;
    void showHints(const std::vector<Ref<Node>>& shown, bool on) const { Hand::showHints(shown, on); }
    /// Back under the tray and home, turning upright, with the pictures swapped at the end.
    void fullReturn();
    /// The same without the turn.
    void moveReturn() { hand_.bringHome(grip(), *bottom_tray); }
    void handBack(Seconds delay) const { _toolsmanager->after(delay, &UiToolTray::TrayBack); }
    void endOperation(Seconds delay) const { _toolsmanager->after(delay, &UiToolTray::GameplayEnd); }
    void finishParticles(Node& target, Vec2 at = {0, 0}) const { _toolsmanager->PlayFinishParticles(target, at); }

    /// The tool as its hand sees it; its own box goes with it only where its rules say so.
    Grip grip(std::span<const Ref<Node>> shown = {}) const;
    /// The same, turning upright on its way home.
    Grip uprightGrip() const {
        Grip upright = grip();
        upright.homeAngle = 0;
        return upright;
    }

private:
    HandRules rules_;

protected:
    Hand hand_;
};

/// What the knee's and the rib cage's steps reach by place. Most targets mark themselves with an image, as a rule
/// their first child; a bandage's comes after its strip, a stitch point's after its stitch, a screw site's after its
/// screw and the screw's hint.
inline constexpr Part kSiteMark{"mark", 0, {"Mark"}};
inline constexpr Part kMarkAfterStrip{"mark", 1, {"Mark"}};
inline constexpr Part kMarkAfterStitch{"mark", 1, {"Mark", "_mark"}};
inline constexpr Part kScrewMark{"mark", 2, {"ScrewMark"}};
/// The pictures that a tool's picture in the hand changes to at the hit.
inline constexpr Part kTweezerClosed{"closed tweezer", 0, {"TweezerClosed"}};
inline constexpr Part kCutter{"cutter", 0, {"Cutter"}};
inline constexpr Part kStickPlaced{"stick in place", 0, {"StickPlaced"}};
inline constexpr Part kSqueezed{"squeezed dropper", 0, {"Squeezed"}};
inline constexpr Part kTubePlaced{"tube in place", 0, {"TubePlaced"}};
inline constexpr Part kBlade{"blade", 0, {"Blade"}};
/// A bottle's cap, after its picture in the hand; the medicine that a bottle's target shows as it pours.
inline constexpr Part kCap{"cap", 1, {"Cap"}};
inline constexpr Part kMedicine{"medicine", 0, {"medicine"}};
/// A bandage's strip: on the knee after its mark, on the rib cage before it.
inline constexpr Part kStripAfterMark{"strip", 1, {"Strip"}};
inline constexpr Part kStrip{"strip", 0, {"Strip"}};
/// The machine's pressed button, the rib cage's happy heart, a stitch that the needle leaves.
inline constexpr Part kPressedButton{"pressed button", 0, {"Pressed"}};
inline constexpr Part kHappyHeart{"happy heart", 0, {"HappyHeart"}};
inline constexpr Part kSutureStitch{"stitch", 0, {"Stitch", "/stitch"}};
/// A screw site's screw, which is also the first child of a drill site's parent; the clip's plate on its target.
inline constexpr Part kScrew{"screw", 0, {"Screw_left", "Screw_right"}};
inline constexpr Part kClipPlate{"clip picture", 0, {"Plate", "ClipPicture"}};

/// Switches the image of `node`'s `mark` off.
void unmark(Node& node, const Part& mark = kSiteMark);

} // namespace game::Kelvora
