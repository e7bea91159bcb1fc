#include "game/surgery/clinic/face/FaceToolMove.h"

namespace game::Kelvora {

void FSurgery_ToolMove1::onStart() {
    tray_img = node().get<Image>();
    moving_tool = node().child(0);
    bottom_tray = node().parent();
    _Manager = findComponent<FE_FSurgery_Manager>();
}

void FSurgery_ToolMove1::BeginDrag() {
    if (!isArmed()) return;
    // The swap still pending from a release just before would hide the tool in the player's hand.
    cancel(&FSurgery_ToolMove1::ChangeImages);
    // Whatever size the arming pulse had left it at.
    node().setScale(1);
    tray_img->disable();
    moving_tool->show();
    _Manager->ShowHints();
    setCollider(true);
    canMove = true;
}

void FSurgery_ToolMove1::Drag() {
    if (isArmed() && canMove) node().setWorldPosition(world().pointer.worldPosition());
}

void FSurgery_ToolMove1::EndDrag() {
    if (!isArmed() || !canMove) return;
    setCollider(false);
    canMove = false;
    tween::moveTo(node(), returnPosition, {.time = kGlideTime});
    after(kSwapDelay, &FSurgery_ToolMove1::ChangeImages);
    _Manager->DisbaleHints();
}

void FSurgery_ToolMove1::ChangeImages() {
    tray_img->enable();
    moving_tool->hide();
}

void FaceStepTool::onStart() {
    bottom_tray = node().parent();
    moving_tool = node().child(0);
    _Manager = findComponent<FE_FSurgery_Manager>();
}

void FaceStepTool::onTriggerEnter(Collider& other) {
    if (isTarget(other)) onHit(other);
}

void FaceStepTool::parkUnder(Node& target, Vec2 at, Seconds time, Ease ease) const {
    node().setParent(target);
    tween::moveTo(node(), at, {.time = time, .ease = ease});
}

void FaceStepTool::backToTray(Vec2 at, Seconds time) const {
    node().setParent(*bottom_tray);
    moveTo(at, time);
}

void FaceStepTool::showTrayPicture() const {
    trayPicture().enable();
    moving_tool->hide();
}

} // namespace game::Kelvora
