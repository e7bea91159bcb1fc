/*
 * Takes the knee apart and fits the implant. The tweezer carries the knee cap off, the saw makes
 * two cuts chosen by which collider it hits, and the implant parts snap onto the bone. Each tool's
 * onHit() locks it and settles it on the target; tweezer and saw then leave the rest to a timed
 * routine. The saw's lower cut must finish first, because it switches on the collider for the
 * upper one.
 */
#include "game/surgery/kneerib/BoneTools.h"

namespace game::Kelvora {
namespace {

constexpr HandRules kHeldFirmly{.onePressAtATime = true, .dragNeedsHold = true, .colliderWhileHeld = true};
constexpr Seconds kCutterFrame = 0.1s;
constexpr int kFirstFrame = 2;
constexpr int kLastFrame = 6;
/// Where a cut-off piece goes: out of the picture, to the right.
constexpr float kAwayX = 500;

TweenOptions linear(Seconds time) { return {.time = time, .ease = Ease::Linear}; }
TweenOptions smooth(Seconds time) { return {.time = time, .ease = Ease::InOutSine}; }

/// The canvas that the node is drawn on.
Node& canvasOf(Node& node) {
    // The climb starts at the node itself and stops at the nearest Canvas. If there is none on the
    // way up, the root is returned.
    Node* top = &node;
    while (top->parent() && !top->find<Canvas>()) top = top->parent();
    return *top;
}

} // namespace

G1_D_Tweezer::G1_D_Tweezer() : UiStepTool(kHeldFirmly) {}

void G1_D_Tweezer::onStart() {
    UiStepTool::onStart();
    tweezer_closed = moving_tool->part(kTweezerClosed);
}

void G1_D_Tweezer::onHit(Collider& target) {
    if (target.node().name() != "TweezerCollider") return;
    lock();
    target.disable();
    moving_tool->get<Image>().disable();
    tweezer_closed->show();
    enter(target.node());
    node().position = {-9, -70};
    // Hung on the closed tweezer, the knee cap follows every later move of the tool without tweens
    // of its own.
    knee_cap->setParent(*tweezer_closed);
    hand_tray->playForward();
    // The closing nudge from y -70 to -83 runs from 0.2 s to 0.3 s, well before the routine's
    // first wait ends at 0.8 s.
    after(0.2s, &G1_D_Tweezer::closeIn);
    start(&G1_D_Tweezer::TweezerAnimation);
    showHints(hints, false);
    surgerySound().PlayBoneCollision();
}

void G1_D_Tweezer::closeIn() { tween::moveTo(node(), {-9, -83}, linear(0.1s)); }

Routine G1_D_Tweezer::TweezerAnimation() {
    co_await wait(0.8s);
    // The parent must be remembered before the tool moves to the tray, because the sparkles belong
    // where the knee cap was picked up.
    const Ref<Node> pickedFrom = node().parent();
    // From here the tool rides on the hand tray, so playing the tray in reverse carries tool and
    // knee cap away together.
    node().setParent(hand_tray->node());
    tween::moveTo(node(), {-90, 65}, smooth(0.3s));
    tween::rotateTo(node(), 315, smooth(0.3s));
    co_await wait(0.2s);
    surgerySound().PlayMetalSound();
    co_await wait(0.2s);
    finishParticles(*pickedFrom);
    hand_tray->playReverse();
    _toolsmanager->TrayBack();
}

G1_D_Grinder::G1_D_Grinder() : UiStepTool({.colliderWhileHeld = true}) {}

void G1_D_Grinder::onStart() {
    UiStepTool::onStart();
    cutter = moving_tool->part(kCutter).get<Image>();
    hints = {hint_lower, hint_upper};
}

void G1_D_Grinder::onHit(Collider& target) {
    const std::string& name = target.node().name();
    // One handler serves both cuts. The name decides the park position, the first turn and the
    // routine, and any other collider is ignored.
    const bool lower = name == "GrinderCollider_lower";
    if (!lower && name != "GrinderCollider_upper") return;
    lock();
    target.disable();
    enter(target.node());
    tween::moveTo(node(), lower ? Vec2(40, -55) : Vec2(-48, -30), linear(0.2s));
    if (lower) tween::rotateTo(node(), 90, smooth(0.2s));
    every(0.02s, 0.5s, &G1_D_Grinder::CutterAnimation);
    if (lower) {
        start(&G1_D_Grinder::GrinderAnimation_1);
        // From now on pressHints() offers the upper hint instead of the lower one.
        isLowerCollided = true;
    } else {
        start(&G1_D_Grinder::GrinderAnimation_2);
    }
    unmark(target.node());
}

void G1_D_Grinder::CutterAnimation() {
    moving_tool->get<ScaleTween>().enable();
    start(&G1_D_Grinder::CutterAnimation_E);
}

// One run shows frames 2 to 6 with 0.1 s before each, 0.5 s in all. That equals the 0.5 s given to
// every(), so the runs follow one another.
Routine G1_D_Grinder::CutterAnimation_E() {
    for (int frame = kFirstFrame; frame <= kLastFrame; ++frame) {
        co_await wait(kCutterFrame);
        cutter->picture = Picture(cutter_location + std::to_string(frame));
    }
}

void G1_D_Grinder::stopCutting() {
    surgerySound().StopSawCutting();
    // Ends the repetition begun in onHit(). Without this the cutter would go on restarting its
    // frames after the cut.
    cancel(&G1_D_Grinder::CutterAnimation);
    moving_tool->get<ScaleTween>().disable();
}

Routine G1_D_Grinder::carryAway(Ref<Node> piece, float fromY) {
    tween::moveToY(*piece, fromY, {.time = 0.2s, .ease = Ease::InOutBack});
    co_await wait(0.3s);
    // Saved before the piece changes parent. The callers read it once the piece is away, to put
    // the sparkles on the bone.
    cutFrom_ = piece->parent();
    // On the canvas the piece no longer hangs on the bone, and kAwayX is measured from the canvas
    // instead.
    piece->setParent(canvasOf(*piece));
    co_await wait(0.5s);
    tween::moveToX(*piece, kAwayX, {.time = 0.2s, .onComplete = [piece] { piece->hide(); }});
    co_await wait(0.2s);
}

Routine G1_D_Grinder::GrinderAnimation_1() {
    boneParticles->play();
    surgerySound().PlaySawCutting();
    co_await wait(1s);
    tween::moveTo(node(), {210, -50}, linear(0.6s));
    co_await wait(0.61s);
    stopCutting();
    co_await carryAway(lower_bonepiece, 5);
    // The upper cut's target opens only once the lower piece has gone.
    coll_upper->enable();
    GrinderBack();
    boneParticles->stop();
    finishParticles(*cutFrom_);
}

// The saw follows three sides of a box. From its park at (-48, -30) it goes to y -110, turns by 90
// degrees and crosses to x 195, then turns back and returns to y -25. Each wait is as long as the
// tween before it or 0.01 s longer, so that no two moves compete for the node.
Routine G1_D_Grinder::GrinderAnimation_2() {
    boneParticles->play();
    surgerySound().PlaySawCutting();
    co_await wait(1s);
    tween::moveTo(node(), {-48, -110}, linear(0.6s));
    co_await wait(0.6s);
    tween::rotateTo(node(), 90, smooth(0.2s));
    tween::moveTo(node(), {0, -110}, linear(0.2s));
    co_await wait(0.21s);
    tween::moveTo(node(), {150, -110}, linear(0.8s));
    co_await wait(0.81s);
    tween::rotateTo(node(), 0, smooth(0.2s));
    tween::moveTo(node(), {195, -110}, linear(0.2s));
    // Mirrors the saw for the last side, which it cuts facing the other way.
    node().scale.x = -node().scale.x;
    co_await wait(0.21s);
    tween::moveTo(node(), {195, -25}, linear(0.6s));
    co_await wait(0.6s);
    stopCutting();
    boneParticles->stop();
    upper_bonecut->get<Image>().enable();
    // Only the picture is turned off. The cut bone is a child of this node, so hiding the whole
    // node would hide it too.
    upper_bonecut->parent()->get<Image>().disable();
    co_await wait(0.2s);
    tween::moveToY(*upper_bonepiece, -20, {.time = 0.2s});
    co_await wait(0.5s);
    cutFrom_ = upper_bonepiece->parent();
    upper_bonepiece->setParent(canvasOf(*upper_bonepiece));
    // A local copy lets the callback hold the piece itself and not reach it through the tool.
    const Ref<Node> piece = upper_bonepiece;
    tween::moveToX(*upper_bonepiece, kAwayX, {.time = 0.2s, .onComplete = [piece] { piece->hide(); }});
    co_await wait(0.3s);
    finishParticles(*cutFrom_);
    GrinderBack();
}

void G1_D_Grinder::GrinderBack() {
    fullReturn();
    handBack(0.3s);
}

ImplantPart::ImplantPart(Values values)
    : UiStepTool(
          {.onePressAtATime = true, .dragNeedsHold = true, .colliderWhileHeld = true, .changeImagesAfter = 0.25s}),
      values_(std::move(values)) {}

// An implant part has no routine and no way home. It jumps to its seat inside the target, and the
// tray is sent back directly.
void ImplantPart::onHit(Collider& target) {
    if (target.node().name() != values_.target) return;
    lock();
    enter(target.node());
    target.disable();
    node().position = values_.seat;
    _toolsmanager->TrayBack();
    showHints(hints, false);
    surgerySound().PlayBoneCollision();
    finishParticles(target.node(), values_.sparkles);
}

G1_D_LowerClip::G1_D_LowerClip() : ImplantPart({"LowerBone", {0, 119}, {0, 125}, false}) {}

// With true as the last value, releaseAllowed() follows canMove. The lower clip passes false, so
// its release is always allowed.
G1_D_UpperClip::G1_D_UpperClip() : ImplantPart({"UpperBone", {0, -142}, {0, -200}, true}) {}

} // namespace game::Kelvora
