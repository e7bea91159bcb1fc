/*
 * Pours antiseptic on a wound with a capped bottle. A press lays the cap in the tray. A hit on the
 * right target locks the bottle, tilts it over the wound and starts the pouring routine, which
 * ends by sending bottle and cap home and handing the step back. The knee flag in the values
 * chooses when the sound plays, whether the bottle rises and how the ending is ordered.
 */
#include "game/surgery/kneerib/Antiseptic.h"

namespace game::Kelvora {
namespace {

constexpr Vec2 kCapOn{0, 115};
constexpr Vec2 kCapAside{-170, -10};
constexpr float kPourAngle = 45;

TweenOptions linear(Seconds time) { return {.time = time, .ease = Ease::Linear}; }

} // namespace

G1_D_Medicine::G1_D_Medicine()
    : Medicine({.rules = {.colliderOffAtStart = true,
                          .onePressAtATime = true,
                          .dragNeedsHold = true,
                          .colliderWhileHeld = true},
                .pose = {81, 55},
                .park = {.time = 0.25s},
                .knee = true}) {}

G2_D_Medicine::G2_D_Medicine() : Medicine({.pose = {83, 135}, .park = linear(0.2s), .knee = false}) {}

void Medicine::onStart() {
    UiStepTool::onStart();
    cap = node().part(kCap);
}

void Medicine::onPress() {
    cap->setParent(*bottom_tray);
    cap->get<Image>().enable();
    tween::moveTo(*cap, kCapAside, {.time = kReturnTime});
}

void Medicine::PutCap() const {
    // As a child of the bottle again, the cap travels along with it while it glides back into
    // place.
    cap->setParent(node());
    tween::moveTo(*cap, kCapOn, {.time = kReturnTime});
    tween::rotateTo(*cap, 0, {.time = kReturnTime});
}

void Medicine::ChangeImages() {
    cap->get<Image>().disable();
    UiStepTool::ChangeImages();
    // The knee's bottle gets its trigger back here, since onHit() turned it off. The rib bottle's
    // stays off.
    if (!values_.knee) return;
    trigger().enable();
    canMove = false;
}

void Medicine::onHit(Collider& target) {
    if (target.node().name() != "MedicineCollider") return;
    lock();
    enter(target.node());
    trigger().disable();
    target.disable();
    tween::moveTo(node(), values_.pose, values_.park);
    // The turn copies the park's time and ease, so move and tilt end together: 0.25 s for the
    // knee, 0.2 s for the ribs.
    TweenOptions turn = values_.park;
    tween::rotateTo(node(), kPourAngle, turn);
    start(&Medicine::MedicineAnimation, Ref<Node>(target.node().part(kMedicine)));
    showHints(hints, false);
    if (values_.knee) surgerySound().PlayCollisionSound();
}

Routine Medicine::MedicineAnimation(Ref<Node> medicine) {
    if (!values_.knee) surgerySound().PlayPyodineSound();
    co_await wait(0.25s);
    medicinePartices->play();
    if (values_.knee) {
        surgerySound().PlayPyodineSound();
        tween::moveTo(node(), {values_.pose.x, 280}, linear(0.6s));
    }
    tween::scaleTo(*medicine, 1, linear(0.8s));
    // The stain spreads in 0.8 s, so this wait outlasts it by 0.2 s.
    co_await wait(1s);
    if (!values_.knee) medicinePartices->stop();
    co_await wait(0.2s);
    if (values_.knee) {
        finishParticles(*medicine->parent(), {0, 50});
        MedicineBack();
    } else {
        MedicineBack();
        finishParticles(*medicine, {0, 35});
    }
}

void Medicine::MedicineBack() {
    fullReturn();
    PutCap();
    handBack(0.3s);
}

} // namespace game::Kelvora
