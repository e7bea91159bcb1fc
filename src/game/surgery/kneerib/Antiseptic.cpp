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
    cap = node().child(1);
}

void Medicine::onPress() {
    cap->setParent(*bottom_tray);
    cap->get<Image>().enable();
    tween::moveTo(*cap, kCapAside, {.time = kReturnTime});
}

void Medicine::PutCap() const {
    cap->setParent(node());
    tween::moveTo(*cap, kCapOn, {.time = kReturnTime});
    tween::rotateTo(*cap, 0, {.time = kReturnTime});
}

void Medicine::ChangeImages() {
    cap->get<Image>().disable();
    UiStepTool::ChangeImages();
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
    TweenOptions turn = values_.park;
    tween::rotateTo(node(), kPourAngle, turn);
    start(&Medicine::MedicineAnimation, Ref<Node>(target.node().child(0)));
    showHints(hints, false);
    if (values_.knee) sound().PlayCollisionSound();
}

Routine Medicine::MedicineAnimation(Ref<Node> medicine) {
    if (!values_.knee) sound().PlayPyodineSound();
    co_await wait(0.25s);
    medicinePartices->play();
    if (values_.knee) {
        sound().PlayPyodineSound();
        tween::moveTo(node(), {values_.pose.x, 280}, linear(0.6s));
    }
    tween::scaleTo(*medicine, 1, linear(0.8s));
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

void StainCotton::onHit(Collider& target) {
    if (target.node().name() != "medicine") return;
    ++collision_no;
    sound().PlayCottonBudrubbingSound();
    if (collision_no != kRubs) return;
    lock();
    target.disable();
    trigger().disable();
    tween::scaleTo(target.node(), 1.2F, linear(0.2s));
    showHints(hints, false);
    start(&StainCotton::CottonBack, Ref<Node>(target.node()));
}

Routine StainCotton::CottonBack(Ref<Node> medicine) {
    co_await wait(0.2s);
    finishParticles(*medicine);
    auto& stain = medicine->get<Image>();
    Sequence(*medicine).to(property::alpha(stain), 0, 2s, Ease::Linear);
    co_await wait(0.1s);
    // It never left the tray, so it goes home where it is.
    hand_.glideHome(grip());
    hand_.swapLater(hand_.timing().swapOnReturn);
    handBack(0.3s);
}

G1_D_Bandage::G1_D_Bandage()
    : UiStepTool({.onePressAtATime = true, .dragNeedsHold = true, .colliderWhileHeld = true}) {}

void G1_D_Bandage::onHit(Collider& target) {
    if (target.node().name() != "BandageCollider") return;
    lock();
    target.disable();
    trigger().disable();
    park(target.node(), {20, 150});
    bandage = target.node().child(1);
    unmark(target.node());
    start(&G1_D_Bandage::BandageAnimation);
}

Routine G1_D_Bandage::BandageAnimation() {
    co_await wait(1s);
    sound().PlayBandageSound();
    tween::moveToY(node(), -315, linear(1.2s));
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
    bandage = target.node().child(0);
    target.node().bringToFront();
    curr_collider = target.node();
    unmark(target.node(), 1);
    tween::moveTo(node(), {70, 18}, {.time = kReturnTime});
    start(&G2_D_Bandage::BandageAnimation);
}

Routine G2_D_Bandage::BandageAnimation() {
    co_await wait(0.5s);
    sound().PlayBandageSound();
    tween::moveToX(node(), 226, linear(1.2s));
    tween::scaleTo(*bandage, {bandage->scale.x, 1}, linear(1.2s));
    after(1.5s, &G2_D_Bandage::BandageBack);
    finishParticles(*curr_collider);
}

void G2_D_Bandage::BandageBack() {
    fullReturn();
    sound().particlesEffect();
    endOperation(0.5s);
}

} // namespace game::Kelvora
