/*
 * Moves a ward tool between its tray and the layer over the patient. A press reparents it and
 * shows its picture in the hand; a miss glides it home and, after a wait, makes it ready again. A
 * hit goes through lockOnto() instead, which ends the drag so that the release does nothing.
 */
#include "game/ward/WardTool.h"

namespace game {

void WardTool::canMoveEnable() {
    canMove = true;
    setPulsing(true);
    toolRaycast->acceptsTouches = true;
}

void WardTool::ObjectBeginDrag() {
    held_ = canMove;
    if (canMove) pickUp();
}

void WardTool::ObjectDrag() {
    if (canMove && held_) Hand::follow(node());
}

void WardTool::ObjectEndDrag() {
    // The exchange clears the hold as it is read, so one drag puts the tool back at most once.
    if (canMove && std::exchange(held_, false)) putBack();
}

void WardTool::pickUp() {
    // Touches stay off until readyAgain(), so the tool can't be taken while it glides home.
    toolRaycast->acceptsTouches = false;
    showHint(false);
    node().setParent(*moveableParent);
    hand_.take(grip());
    setPulsing(false);
    node().setScale(1);
}

void WardTool::putBack() {
    node().setParent(*stationaryParent);
    letGo();
    start(&WardTool::nextTap);
}

Routine WardTool::nextTap() {
    // At 0.31 s this ends just after the 0.3 s glide.
    co_await wait(kHand.swap);
    readyAgain();
}

void WardTool::readyAgain() {
    showHint(true);
    showInHand(false);
    setPulsing(true);
    toolRaycast->acceptsTouches = true;
}

void WardTool::lockOnto(Collider& target) {
    canMove = false;
    held_ = false;
    target.disable();
    trigger().disable();
}

Routine WardTool::goHome() {
    bringHome();
    co_await wait(kHand.swapOnReturn);
    showInHand(false);
}

void WardTool::showHint(bool shown) const {
    if (const Ref<Node> current = waitingHint()) current->setShown(shown);
}

Grip WardTool::grip() const {
    return {.held = node(),
            .inHand = *moveableGO,
            .inTray = {.node = &*stationaryGO},
            .home = home(),
            .trigger = &trigger()};
}

void WardTool::showInHand(bool inHand) const {
    if (inHand) {
        stationaryGO->hide();
        moveableGO->show();
    } else {
        Hand::swapBack(grip());
    }
}

void WardTool::setPulsing(bool pulsing) const {
    if (_tweenScaleOfTool) _tweenScaleOfTool->setEnabled(pulsing);
}

} // namespace game
