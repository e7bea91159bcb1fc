/*
 * Takes the syringe through a cycle of pick up, settle on a target, give or take blood and go
 * home, with flags saying which step is open. The name of the touched collider picks the branch: a
 * test tube or stand bottle starts the filling, the slide the emptying, and a fluid tube a single
 * drop. Drags move the plunger in fixed steps, and the step that crosses the limit starts the
 * closing coroutine. After filling, testTubeExistBool decides whether the manager arms the syringe
 * again or the syringe arms itself for the slide.
 */
#include "game/ward/lab/InjectionTool.h"

#include "game/shell/sound/SoundController.h"
#include "game/ward/lab/GameManagerScript.h"

namespace game {
namespace {

constexpr float kPointingDown = 180;
constexpr float kLyingDown = 90;
constexpr float kPopScale = 1.3F;
/// What one drop takes out of the syringe.
constexpr float kDropPlunger = 20;
constexpr float kDropColumn = 0.15F;
constexpr float kDropFallsTo = -36;
constexpr Seconds kTapHintDelay = 0.6s;

TweenOptions kLinear(Seconds time) { return {.time = time, .ease = Ease::Linear}; }

} // namespace

void InjectionTool::onStart() {
    WardTool::onStart();
    _tweenScaleOfTool = node().find<ScaleTween>();
}

void InjectionTool::canMoveEnable() {
    canMove = true;
    toolRaycast->acceptsTouches = true;
}

void InjectionTool::pickUp() {
    if (toolUseFirst) {
        if (hint) hint->hide();
    } else if (hint3) {
        // hint3 works in opposite ways in the two scenes: with the test tube it shows while the
        // syringe is in hand, with the slide while it waits to be picked up, as readyAgain() sets
        // it.
        hint3->setShown(testTubeExistBool);
    }
    toolRaycast->acceptsTouches = false;
    showInHand(true);
    trigger().enable();
    setPulsing(false);
    node().setScale(1);
}

void InjectionTool::readyAgain() {
    if (toolUseFirst) {
        if (hint) hint->show();
    } else {
        if (hint3) hint3->setShown(!testTubeExistBool);
        on = 1;
    }
    showInHand(false);
    setPulsing(true);
    toolRaycast->acceptsTouches = true;
}

void InjectionTool::onTriggerEnter(Collider& other) {
    const std::string& name = other.name();
    if (name == "TestTube") {
        settle(other);
        node().setParent(*moveableParent);
        injectionfillBool = true;
        tween::moveTo(node(), kAtTestTube);
        turn(kPointingDown, 1s);
        if (hint2) hint2->show();
        start(&InjectionTool::pop);
    } else if (name == "StandBottle") {
        settle(other);
        injectionfillBool = true;
        node().setSiblingIndex(0);
        tween::moveTo(node(), kAtStandBottle);
        turn(kPointingDown, 1s);
        if (hint2) hint2->show();
        start(&InjectionTool::pop);
    } else if (name == "glass" && on == 1) {
        settle(other);
        injectionHandleDrag->acceptsTouches = true;
        injectionHandleBool = true;
        injectionInsertBool = true;
        start(&InjectionTool::hintDelay);
        node().bringToFront();
        tween::moveTo(node(), kAtGlass, {.time = 0.5s});
        turn(kPointingDown, 0.5s);
    } else if (name.starts_with("fluid") && name.size() == 6 && !isInTesting) {
        // fluid1 gives 0 and fluid3 gives 2; a last character outside 1 to 3 leaves before any
        // state has changed.
        const int tube = name.back() - '1';
        if (tube < 0 || tube > 2) return;
        isInTesting = true;
        settle(other);
        node().setParent(*moveableParent);
        node().setSiblingIndex(0);
        BloodTubeNo = tube;
        if (tubehints.at(tube)) tubehints.at(tube)->hide();
        if (hint3) hint3->hide();
        start(&InjectionTool::hintDelay);
        tween::moveTo(node(), {kAtReagentX.at(tube), kAtReagentY}, {.time = 0.5s});
        turn(kPointingDown, 0.5s);
        // injectionHandleBool is still false from fillDone(), so a drag moves nothing here; the
        // blood leaves by pointerDownDrop().
        injectionHandleDrag->acceptsTouches = true;
    }
}

void InjectionTool::settle(Collider& target) {
    target.disable();
    // Off while it sits on the target, so that it cannot enter a second one; pickUp() turns it on
    // again.
    trigger().disable();
    canMove = false;
}

Routine InjectionTool::pop() {
    tween::scaleTo(node(), kPopScale, kLinear(0.15s));
    co_await wait(0.13s);
    tween::scaleTo(node(), 1, kLinear(0.15s));
    co_await wait(0.13s);
    node().setSiblingIndex(0);
    startPlunger();
}

void InjectionTool::startPlunger() {
    injectionHandleBool = true;
    injectionHandleDrag->acceptsTouches = true;
}

void InjectionTool::injectionFillingDrag() {
    if (!injectionHandleBool) return;
    const Vec2 finger = world().pointer.canvasPosition();
    Node& plunger = *injectionHandle;
    // The syringe points down here, so a falling plunger y moves up on the screen, along with the
    // finger. Each event counts as one step however far the finger went: from 40 to -58 takes 79
    // events, ends at -58.75 and stretches the column by 0.79.
    if (injectionfillBool && plunger.position.y > kFilledAt && finger.y > lastTouchPosition.y) {
        wardSound().PlayInjFill();
        plunger.position.y -= kPlungerStep;
        blood->scale.y += kColumnStep;
        bloodInTestTube->setFill(bloodInTestTube->fill() - kSourceStep);
        if (plunger.position.y <= kFilledAt) start(&InjectionTool::fillDone);
    } else if (injectionInsertBool && plunger.position.y < kEmptyAt && finger.y < lastTouchPosition.y) {
        wardSound().injectionBottleSound();
        plunger.position.y += kPlungerStep;
        blood->scale.y -= kColumnStep;
        if (bloodInGlass) bloodInGlass->scale += Vec2(kColumnStep);
        if (plunger.position.y >= kEmptyAt) start(&InjectionTool::emptyDone);
    }
    // Kept for wrong-way moves too, so the direction is judged between neighbouring events and not
    // from the last step that counted.
    lastTouchPosition = finger;
}

Routine InjectionTool::fillDone() {
    injectionfillBool = false;
    if (hint2) hint2->hide();
    injectionHandleBool = false;
    node().bringToFront();
    toolUseFirst = false;
    co_await wait(0.5s);
    turn(kLyingDown, 1s);
    start(&InjectionTool::returnAfterFill);
}

Routine InjectionTool::returnAfterFill() {
    co_await wait(0.1s);
    showFilledInTray(true);
    showInHand(false);
    bringHome();
    injectionHandleDrag->acceptsTouches = false;
    // The manager first swaps in the rack and then arms the syringe itself, so arming it here
    // would be too early.
    if (testTubeExistBool) {
        _gameManager->bloodFillingDone();
        co_return;
    }
    if (hint3) hint3->show();
    canMoveEnable();
    glass->enable();
    // The slide takes the filled syringe at once; waiting for a miss first would leave the player stuck with a
    // syringe that the slide keeps refusing.
    on = 1;
}

Routine InjectionTool::hintDelay() {
    // Longer than the 0.5 s glide to the target, so a tap counts only once the syringe has
    // arrived.
    co_await wait(kTapHintDelay);
    if (hint4) hint4->show();
    if (testTubeExistBool) bloodDropBool = true;
}

void InjectionTool::pointerDownDrop() {
    if (!bloodDropBool) return;
    isInTesting = false;
    // Cleared before the drop starts, so further taps are ignored until the next tube has been
    // reached.
    bloodDropBool = false;
    wardSound().PlayInjDrop();
    if (hint4) hint4->hide();
    start(&InjectionTool::drop, BloodTubeNo);
}

Routine InjectionTool::drop(int tube) {
    Node& falling = *bloodDrop.at(tube);
    Node& mix = *bloodmix.at(tube);
    // Three drops push the plunger in by 60, from about -58 to about 2, and shorten the column by
    // 0.45.
    tween::moveToY(*injectionHandle, injectionHandle->position.y + kDropPlunger, kLinear(0.5s));
    tween::scaleTo(*blood, {blood->scale.x, blood->scale.y - kDropColumn}, kLinear(0.5s));
    tween::scaleTo(falling, 1, kLinear(0.3s));
    co_await wait(0.5s);
    tween::moveToY(falling, kDropFallsTo, kLinear(0.5s));
    co_await wait(0.5s);
    turn(kLyingDown, 1s);
    falling.get<Image>().crossFade(0, 0.7s);
    bringHome();
    auto& mixed = mix.get<Image>();
    mixed.opacity = 0;
    mix.show();
    co_await wait(0.5s);
    mixed.crossFade(1, 2.5s);
    co_await wait(0.7s);
    // The third drop ends the test, so the syringe is not armed again.
    if (++count > 2) {
        _gameManager->bloodShowInTube(tube);
        co_return;
    }
    canMoveEnable();
    injectionHandleDrag->acceptsTouches = false;
    if (hint3) hint3->show();
}

Routine InjectionTool::emptyDone() {
    if (hint4) hint4->hide();
    injectionInsertBool = false;
    injectionHandleBool = false;
    node().bringToFront();
    co_await wait(0.5s);
    turn(kLyingDown, 0.3s);
    // Lets the turn finish before the syringe changes its pictures and goes home.
    co_await wait(0.3s);
    showFilledInTray(false);
    showInHand(false);
    bringHome();
    injectionHandleDrag->acceptsTouches = false;
    nextTool->canMoveEnable();
    if (nextToolHint) nextToolHint->show();
}

void InjectionTool::showFilledInTray(bool filled) const {
    if (trayPicture) trayPicture->picture = trayPictures.at(filled ? 1 : 0);
}

} // namespace game
