/*
 * Takes the sample from needle to bag, with bottleCollideWithSyrenge dividing the work into two
 * phases. Until it is set, picking up and putting back are the base tool's. Touching the needle's
 * collider sets it, which moves home() onto the needle, and starts the filling. The full bottle
 * can then be dragged again, and meeting the bag starts bottleMoveToBag, which ends by allowing
 * either the needle or the belt to be moved.
 */
#include "game/ward/bloodsample/bloodBottleTool.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"

namespace game {
namespace {

constexpr float kFillStep = 0.02F;
constexpr float kAlmostFull = 0.99F;

} // namespace

void bloodBottleTool::pickUp() {
    if (!bottleCollideWithSyrenge) return WardTool::pickUp();
    toolRaycast->acceptsTouches = false;
    node().setParent(*moveableParent);
    trigger().enable();
    nextHint->hide();
}

void bloodBottleTool::putBack() {
    if (!bottleCollideWithSyrenge) return WardTool::putBack();
    // It stays in the syringe's layer, and glides back onto the needle.
    letGo();
    // pickUp turned touches off, so nextTap2 turns them on again after kHand.swap; otherwise a
    // dropped bottle couldn't be taken again.
    start(&bloodBottleTool::nextTap2);
}

Routine bloodBottleTool::nextTap2() {
    co_await wait(kHand.swap);
    toolRaycast->acceptsTouches = true;
}

void bloodBottleTool::onTriggerEnter(Collider& other) {
    if (other.name() == "BloodBottleColl") {
        wardSound().PlayTestTubeAttached();
        bottleCollideWithSyrenge = true;
        lockOnto(other);
        node().position = onNeedle();
        start(&bloodBottleTool::BloodBottleAnimation);
    } else if (other.name() == "MedicinebagParent") {
        lockOnto(other);
        // As the bag's child, the bottle is tweened in the bag's units and leaves together with
        // it.
        node().setParent(other.node());
        node().setSiblingIndex(0);
        start(&bloodBottleTool::bottleMoveToBag, Ref<Node>(other.node()));
    }
}

void bloodBottleTool::enableFlow(bool flowing) const {
    if (auto* flow = movingSyrenge->node().find<FrameAnimation>()) flow->setEnabled(flowing);
}

Routine bloodBottleTool::BloodBottleAnimation() {
    wardSound().bloodBottleSound();
    movingSyrenge->picture = syrengeWithBlood;
    enableFlow(true);
    movingBloodParticles->show();
    co_await wait(0.5s);
    // From empty, each pass adds 0.02 after waiting 0.02 s, so about 50 passes take at least a
    // second. Stopping at 0.99 allows for rounding in the float sum; the fill is set to exactly 1
    // afterwards.
    while (bloodfillingImg->fill() < kAlmostFull) {
        co_await wait(0.02s);
        bloodfillingImg->setFill(bloodfillingImg->fill() + kFillStep);
    }
    movingBloodParticles->hide();
    enableFlow(false);
    bloodfillingImg->setFill(1);
    movingSyrenge->picture = syrengeWithoutBlood;
    co_await wait(0.5s);
    ToolLayer->playReverse();
    co_await wait(0.5s);
    medicineBag->show();
    co_await wait(0.5s);
    showHint(false);
    nextHint->show();
    co_await wait(0.3s);
    showHint(false);
    canMove = true;
    // The bottle stopped taking touches when it was picked up; without them it could not be carried to the bag
    // unless the finger had stayed on it all through the fill.
    toolRaycast->acceptsTouches = true;
    surgerySound().PlayAppreciateSound();
}

Routine bloodBottleTool::bottleMoveToBag(Ref<Node> bag) {
    surgerySound().PlayAppreciateSound();
    co_await wait(0.1s);
    tween::moveTo(node(), kOverTheBag, {.time = 0.5s, .ease = Ease::Linear});
    tween::scaleTo(node(), 1, {.time = 0.5s, .ease = Ease::Linear});
    co_await wait(0.6s);
    tween::moveToY(node(), kInTheBagY, {.time = 0.3s, .ease = Ease::Linear});
    wardSound().PlayTestTubeinBag();
    co_await wait(1s);
    tween::moveToX(*bag, kBagAwayX, {.time = 0.3s, .ease = Ease::Linear});
    // The wrist has no belt, so the needle may come out at once; on the arm the belt has to be
    // loosened first.
    if (wristGamePlay) {
        _syrengeTool->syrengeMoveOutBool = true;
        syrengeMoveOuthint->show();
    } else {
        beltMoveBackHint->show();
        _beltFixTool->beltMoveBackEnable();
    }
}

} // namespace game
