/*
 * Drags a face tool between its tray and the finger, and gives the step scripts their shared
 * moves. A press on an armed tool sets canMove, without which neither drag nor release acts. A hit
 * locks the tool, which ends the drag from outside; the step script then parks it, brings it back
 * and restores the tray picture itself.
 */
#include "game/surgery/clinic/face/FaceToolMove.h"

namespace game::Kelvora {

void FSurgery_ToolMove1::onStart() {
    tray_img = node().get<Image>();
    moving_tool = node().part(kInHand);
    bottom_tray = node().parent();
    _Manager = findComponent<FE_FSurgery_Manager>();
}

Grip FSurgery_ToolMove1::grip() const {
    return {.held = node(),
            .inHand = *moving_tool,
            .inTray = {.picture = tray_img.get()},
            .home = returnPosition,
            .trigger = &node().get<Collider>()};
}

void FSurgery_ToolMove1::BeginDrag() {
    if (!isArmed()) return;
    // Whatever size the arming pulse had left it at.
    node().setScale(1);
    hand_.take(grip());
    _Manager->ShowHints();
    canMove = true;
}

void FSurgery_ToolMove1::Drag() {
    if (isArmed() && canMove) Hand::follow(node());
}

void FSurgery_ToolMove1::EndDrag() {
    if (!isArmed() || !canMove) return;
    canMove = false;
    hand_.letGo(grip());
    _Manager->DisbaleHints();
}

void FSurgery_ToolMove1::ChangeImages() { Hand::swapBack(grip()); }

void FaceStepTool::onStart() {
    bottom_tray = node().parent();
    moving_tool = node().part(kInHand);
    _Manager = findComponent<FE_FSurgery_Manager>();
}

void FaceStepTool::onTriggerEnter(Collider& other) {
    if (isTarget(other)) onHit(other);
}

void FaceStepTool::parkUnder(Node& target, Vec2 at, Seconds time, Ease ease) const {
    // The parent changes first because the tween's goal is given in the target's own units; the
    // tool then sets off from where it was seen.
    node().setParent(target);
    tween::moveTo(node(), at, {.time = time, .ease = ease});
}

void FaceStepTool::backToTray(Vec2 at, Seconds time) const {
    node().setParent(*bottom_tray);
    moveTo(at, time);
}

void FaceStepTool::showTrayPicture() const {
    Hand::swapBack({.held = node(), .inHand = *moving_tool, .inTray = {.picture = &trayPicture()}});
}

} // namespace game::Kelvora
