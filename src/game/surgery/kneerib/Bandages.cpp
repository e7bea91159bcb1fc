/*
 * Runs the two bandage steps, each of which ends its operation. A hit locks the tool, shuts off
 * both colliders and starts a routine that slides the tool while the strip on the wound grows at
 * the same pace. The tool then goes home and the operation is ended.
 */
#include "game/surgery/kneerib/Bandages.h"

namespace game::Kelvora {

namespace {

TweenOptions linear(Seconds time) { return {.time = time, .ease = Ease::Linear}; }

} // namespace

G1_D_Bandage::G1_D_Bandage()
    : UiStepTool({.onePressAtATime = true, .dragNeedsHold = true, .colliderWhileHeld = true}) {}

void G1_D_Bandage::onHit(Collider& target) {
    if (target.node().name() != "BandageCollider") return;
    lock();
    target.disable();
    trigger().disable();
    park(target.node(), {20, 150});
    bandage = target.node().part(kStripAfterMark);
    unmark(target.node());
    start(&G1_D_Bandage::BandageAnimation);
}

Routine G1_D_Bandage::BandageAnimation() {
    co_await wait(1s);
    surgerySound().PlayBandageSound();
    tween::moveToY(node(), -315, linear(1.2s));
    // The strip grows only in y, with the slide's time and ease, so its edge keeps pace with the
    // tool.
    tween::scaleTo(*bandage, {bandage->scale.x, 1}, linear(1.2s));
    co_await wait(1.3s);
    BandageBack();
}

void G1_D_Bandage::BandageBack() {
    finishParticles(*node().parent());
    fullReturn();
    bandage_onChar->show();
    endOperation(0.3s);
}

void G2_D_Bandage::onHit(Collider& target) {
    if (target.tag() != kTargetTag) return;
    lock();
    target.disable();
    trigger().disable();
    enter(target.node());
    bandage = target.node().part(kStrip);
    target.node().bringToFront();
    // Kept for the routine, which is started without the target but needs it for the sparkles.
    curr_collider = target.node();
    unmark(target.node(), kMarkAfterStrip);
    tween::moveTo(node(), {70, 18}, {.time = kReturnTime});
    start(&G2_D_Bandage::BandageAnimation);
}

Routine G2_D_Bandage::BandageAnimation() {
    co_await wait(0.5s);
    surgerySound().PlayBandageSound();
    tween::moveToX(node(), 226, linear(1.2s));
    tween::scaleTo(*bandage, {bandage->scale.x, 1}, linear(1.2s));
    // Counted from the start of the 1.2 s slide, so the tool goes home 0.3 s after it stops. The
    // sparkles below don't wait for that.
    after(1.5s, &G2_D_Bandage::BandageBack);
    finishParticles(*curr_collider);
}

void G2_D_Bandage::BandageBack() {
    fullReturn();
    surgerySound().particlesEffect();
    endOperation(0.5s);
}

} // namespace game::Kelvora
