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
    if (canMove && held_) node().setWorldPosition(world().pointer.worldPosition());
}

void WardTool::ObjectEndDrag() {
    if (canMove && std::exchange(held_, false)) putBack();
}

void WardTool::pickUp() {
    toolRaycast->acceptsTouches = false;
    showHint(false);
    node().setParent(*moveableParent);
    showInHand(true);
    trigger().enable();
    setPulsing(false);
    node().setScale(1);
}

void WardTool::putBack() {
    node().setParent(*stationaryParent);
    glideTo(stationartyPos);
    trigger().disable();
    start(&WardTool::nextTap);
}

Routine WardTool::nextTap() {
    co_await wait(kGlideTime + 0.01s);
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
    node().setParent(*stationaryParent);
    glideTo(stationartyPos);
    co_await wait(kGlideTime);
    showInHand(false);
}

void WardTool::showHint(bool shown) const {
    if (const Ref<Node> current = waitingHint()) current->setShown(shown);
}

void WardTool::showInHand(bool inHand) const {
    stationaryGO->setShown(!inHand);
    moveableGO->setShown(inHand);
}

void WardTool::setPulsing(bool pulsing) const {
    if (_tweenScaleOfTool) _tweenScaleOfTool->setEnabled(pulsing);
}

} // namespace game
