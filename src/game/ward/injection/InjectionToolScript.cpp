/*
 * Carries the syringe through two passes, each made of a drop on a collider, a settling routine, a
 * plunger drag and a return. fillMedicineBool and insertBool choose which way fillingDrag moves
 * the plunger, while toolUseFirst and toolFinishBool choose the resting place. Those last two must
 * change before MoveBack starts, since it and home() read them.
 */
#include "game/ward/injection/InjectionToolScript.h"

#include "game/shell/sound/SoundController.h"
#include "game/ward/hints/HintScripts.h"

namespace game {
namespace {

// Shared by the moves and the waits after them, so that each routine goes on as the syringe
// arrives.
constexpr Seconds kSettle = 0.5s;

void show(const Ref<Node>& hint, bool shown) {
    if (hint) hint->setShown(shown);
}

} // namespace

void InjectionToolScript::readyAgain() {
    if (toolUseFirst) return WardTool::readyAgain();
    // Once filled, it waits beside the arm as it is.
    showHint(true);
    setPulsing(true);
    toolRaycast->acceptsTouches = true;
}

void InjectionToolScript::onTriggerEnter(Collider& other) {
    if (other.name() == "MedicineTray") {
        lockOnto(other);
        // The bottle positions are in the tray's space, so the parent is set before the move
        // starts.
        node().setParent(*stationaryParent);
        node().setSiblingIndex(0);
        tween::moveTo(node(), kAboveBottle, {.time = kSettle});
        tween::rotateTo(node(), 180, {.time = kSettle});
        start(&InjectionToolScript::injectionCollMedicineDone);
    } else if (other.name() == "InjectionColl") {
        lockOnto(other);
        showSiteHint();
        tween::moveTo(node(), kOnArm, {.time = kSettle});
        tween::rotateTo(node(), kOnArmAngle, {.time = kSettle});
        start(&InjectionToolScript::injectionCollDone);
    }
}

Routine InjectionToolScript::injectionCollMedicineDone() {
    co_await wait(kSettle);
    tween::moveTo(node(), kInBottle, {.time = kSettle});
    co_await wait(kSettle);
    setPlungerLive(true);
    fillMedicineBool = true;
    show(hint2, true);
}

Routine InjectionToolScript::injectionCollDone() {
    show(hint3, false);
    co_await wait(kSettle);
    // Made clear before it shows, so that it fades in and doesn't flash up at full strength.
    // Nothing waits for the 3 s fade.
    injectionRedPoint->colour.a = 0;
    injectionRedPoint->node().show();
    tween::fadeTo(injectionRedPoint->node(), 1, {.time = 3s});
    needleIn.raise();
    setPlungerLive(true);
    insertBool = true;
    show(hint4, true);
}

// Moves the plunger one fixed step for each call in which the finger has risen, however far it
// rose. From 63, 97 steps of 1.25 bring it to -58.25, just past the -58 stop, and the fluid's
// scale grows by 0.97; on the arm, 97 steps take it back to exactly 63. At a stop the range check
// fails, so the ending routine isn't started again by further moves.
void InjectionToolScript::fillingDrag() {
    if (!injectionHandleBool) return;
    const Vec2 finger = world().pointer.canvasPosition();
    const bool fingerRose = finger.y > lastTouchPosition.y;
    Node& plunger = *injectionHandle;
    if (fillMedicineBool) {
        if (plunger.position.y > kPulledOut && fingerRose) {
            wardSound().injectionBottleSound();
            plunger.position.y -= kPlungerStep;
            fluidFill->scale.y += kFillStep;
            if (plunger.position.y <= kPulledOut) start(&InjectionToolScript::fillingDone);
        }
    } else if (insertBool && plunger.position.y < kPushedIn && fingerRose) {
        wardSound().injectionBottleSound();
        plunger.position.y += kPlungerStep;
        fluidFill->scale.y -= kFillStep;
        if (plunger.position.y >= kPushedIn) start(&InjectionToolScript::InsertDone);
    }
    // Updated on falling moves too, so a finger can go down and rise again to carry on.
    lastTouchPosition = finger;
}

void InjectionToolScript::setPlungerLive(bool live) {
    injectionHandleBool = live;
    // The plunger takes touches only while it works, so that it never keeps a finger from the syringe itself.
    handleTouch->acceptsTouches = live;
}

void InjectionToolScript::showSiteHint() const {
    if (const auto* reference = injectionColl->node().find<HintObjectReference>()) reference->hintObject->show();
}

Routine InjectionToolScript::fillingDone() {
    show(hint2, false);
    setPlungerLive(false);
    fillMedicineBool = false;
    node().bringToFront();
    co_await wait(kSettle);
    tween::rotateTo(node(), kParkedAngle, {.time = 1s});
    // From here home() gives kParked, and readyAgain leaves the filled syringe as it is.
    toolUseFirst = false;
    start(&InjectionToolScript::MoveBack);
}

Routine InjectionToolScript::InsertDone() {
    insertBool = false;
    show(hint4, false);
    setPlungerLive(false);
    // Sends MoveBack down its short path and makes home() the tray position again.
    toolFinishBool = true;
    particles->show();
    node().bringToFront();
    co_await wait(kSettle);
    tween::rotateTo(node(), kParkedAngle, {.time = 1s});
    start(&InjectionToolScript::MoveBack);
    // MoveBack runs alongside and waits 0.3 s, so the next tool is armed about 0.2 s after this
    // one sets off home.
    co_await wait(kSettle);
    show(nextToolHint, true);
    nextTool->canMoveEnable();
}

Routine InjectionToolScript::MoveBack() {
    co_await wait(0.3s);
    if (toolFinishBool) {
        showInHand(false);
        bringHome();
        co_return;
    }
    // Reached after filling only: the syringe is made ready to be picked up again and dropped on
    // the arm.
    bringHome();
    toolRaycast->acceptsTouches = true;
    show(hint3, true);
    canMove = true;
    injectionColl->enable();
    showSiteHint();
}

} // namespace game
