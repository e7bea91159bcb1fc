/*
 * Sews a wound stitch by stitch: a hit on a tagged point counts it, locks the needle and starts a
 * coroutine that times the movement, shows the stitch and then re-arms the needle or ends the
 * step. Two needles share the hit and the ending through their base class; the third runs the same
 * cycle as a script of its own. The count goes up at the hit, so the later test for the last
 * stitch already includes the current one.
 */
#include "game/surgery/kneerib/Needles.h"

namespace game::Kelvora {
namespace {

TweenOptions smooth(Seconds time) { return {.time = time, .ease = Ease::InOutSine}; }

/// Takes the stitch point for the needle: it draws over its neighbours, and is sewn once only.
void takePoint(Node& point) {
    point.bringToFront();
    point.get<Collider>().disable();
}

} // namespace

void SutureNeedle::onHit(Collider& target) {
    if (target.tag() != kStitchTag) return;
    ++sewed;
    lock();
    takePoint(target.node());
    // Stays off until the coroutine has finished the stitch, so the moving needle can't hit a
    // neighbouring point.
    trigger().disable();
    enter(target.node());
    // Takes 0.2 s; both coroutines first wait 0.21 s, so their own tweens don't compete with this
    // one.
    tween::moveTo(node(), values_.parked, {.time = 0.2s});
    start(&SutureNeedle::NeedleAnimation, Ref<Node>(target.node()));
    unmark(target.node(), kMarkAfterStitch);
}

void SutureNeedle::finishSewing() {
    surgerySound().particlesEffect();
    moveReturn();
    handBack(0.5s);
    bandage_colliders->show();
}

G1_D_Needle::G1_D_Needle()
    : SutureNeedle({.rules = {.onePressAtATime = true, .dragNeedsHold = true, .colliderWhileHeld = true},
                    .stitches = 7,
                    .parked = {0, 0}}) {}

// From hit to re-arming takes 0.21 + 0.2 + 0.05 + 0.3 = 0.76 s. The stitch shows 0.2 s into the
// 0.25 s turn, just before the needle swings back.
Routine G1_D_Needle::NeedleAnimation(Ref<Node> stitch) {
    co_await wait(0.21s);
    surgerySound().PlayStitchesSound();
    tween::moveTo(node(), {0, 20}, smooth(0.25s));
    tween::rotateTo(node(), 308, smooth(0.25s));
    co_await wait(0.2s);
    stitch->part(kSutureStitch).show();
    co_await wait(0.05s);
    tween::moveTo(node(), {0, 25}, smooth(0.25s));
    tween::rotateTo(node(), 0, smooth(0.25s));
    co_await wait(0.3s);
    finishParticles(*stitch);
    node().setParent(*bottom_tray);
    if (isLastStitch()) {
        finishSewing();
    } else {
        arm();
        trigger().enable();
    }
}

void G1_D_Needle::ChangeImages() {
    UiStepTool::ChangeImages();
    canMove = false;
}

G2_D_Needle::G2_D_Needle()
    : SutureNeedle(
          {.rules = {.colliderOffAtStart = true, .colliderWhileHeld = true}, .stitches = 4, .parked = {-15, 30}}) {}

void G2_D_Needle::onStart() {
    SutureNeedle::onStart();
    EnableEye();
}

// Leaves the eye shown even if it was hidden before; without an eye it does nothing.
void G2_D_Needle::EnableEye() const {
    if (!eye) return;
    eye->hide();
    eye->show();
}

Routine G2_D_Needle::NeedleAnimation(Ref<Node> stitch) {
    co_await wait(0.21s);
    surgerySound().PlayStitchesSound();
    tween::rotateTo(node(), -40, smooth(0.25s));
    co_await wait(0.2s);
    stitch->part(kSutureStitch).show();
    co_await wait(0.05s);
    tween::rotateTo(node(), 0, smooth(0.25s));
    co_await wait(0.3s);
    node().setParent(*bottom_tray);
    if (!isLastStitch()) {
        arm();
        trigger().enable();
    } else if (!allSewed) {
        allSewed = true;
        finishSewing();
    }
    finishParticles(*stitch);
}

// The second knee needle.

void G1_D_NeedleCollision::onStart() {
    // Has to be read before the first stitch, which makes the needle a child of the stitch point.
    tray_sew = node().parent();
    _toolmanager = findComponent<UiToolTray>();
}

void G1_D_NeedleCollision::Drag() {
    // While a stitch runs the needle is locked, so drag events don't overwrite the tweened
    // position.
    if (Kelvora::isArmed(node())) node().setWorldPosition(world().pointer.worldPosition());
}

void G1_D_NeedleCollision::onTriggerEnter(Collider& other) {
    if (other.tag() != SutureNeedle::kStitchTag) return;
    ++sewed;
    Kelvora::lock(*tray_sew);
    Kelvora::lock(node());
    takePoint(other.node());
    node().get<Collider>().disable();
    // As a child of the point, the needle reaches it by moving to {0, 0}.
    node().setParent(other.node());
    tween::moveTo(node(), {0, 0}, smooth(0.25s));
    tween::rotateTo(node(), 353, smooth(0.25s));
    start(&G1_D_NeedleCollision::NeedleAnimation, Ref<Node>(other.node()));
}

Routine G1_D_NeedleCollision::NeedleAnimation(Ref<Node> stitch) {
    co_await wait(0.31s);
    tween::moveTo(node(), {-18, 24}, smooth(0.25s));
    tween::rotateTo(node(), 297, smooth(0.25s));
    co_await wait(0.2s);
    stitch->part(kSutureStitch).show();
    co_await wait(0.15s);
    tween::moveTo(node(), {25, -5}, smooth(0.2s));
    tween::rotateTo(node(), 0, smooth(0.2s));
    co_await wait(0.3s);
    // After the seventh stitch the needle stays locked with its collider off; otherwise it is
    // freed here for the next point.
    if (sewed == kStitches) {
        tray_sew->position = {-12, 62};
        after(0.1s, &G1_D_NeedleCollision::NeedleBack);
    } else {
        Kelvora::arm(node());
        node().get<Collider>().enable();
    }
}

void G1_D_NeedleCollision::NeedleBack() {
    hand_.bringHome({.held = node(), .inHand = node(), .home = returnPosition, .homeAngle = 0}, *tray_sew);
    _toolmanager->after(0.5s, &UiToolTray::TrayBack);
    bandage_colliders->show();
}

void G1_D_NeedleCollision::ChangeImages() {
    tray_sew->get<Image>().enable();
    node().get<Image>().disable();
}

} // namespace game::Kelvora
