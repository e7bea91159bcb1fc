#include "game/surgery/frame/MoveTool.h"

#include "game/shell/eyes/DragEvents.h"
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void TrayDrag::onStart() {
    bottom_tray = node().parent();
    tray_img = node().find<Sprite>();
    moving_tool = node().child(0);
    scale = moving_tool->scale;
    _toolManager = findComponent<ToolsManager>();
}

void TrayDrag::onPress() {
    if (!isArmed(node())) return;
    cancel(&TrayDrag::ChangeImages);
    takeUp();
}

void TrayDrag::takeUp() {
    if (tray_img) tray_img->disable();
    moving_tool->show();
    moving_tool->scale = scale + Vec2(MyConstants::RESIZE_DIFF);
    tween::rotateTo(node(), begin_rot, {.time = kGlideTime});
    showHints(true);
    canMove = true;
}

void TrayDrag::onDrag() {
    if (isArmed(node()) && canMove) node().setWorldPosition(world().pointer.worldPosition());
}

void TrayDrag::onRelease() {
    if (isArmed(node())) letGo();
}

void TrayDrag::letGo() {
    glideHome();
    after(kSwapDelay, &TrayDrag::ChangeImages);
}

void TrayDrag::glideHome() const {
    tween::moveTo(node(), returnPosition, {.time = kGlideTime});
    tween::rotateTo(node(), end_rot, {.time = kGlideTime});
}

void TrayDrag::ChangeImages() {
    if (tray_img) tray_img->enable();
    moving_tool->hide();
    moving_tool->scale = scale;
    showHints(false);
}

void TrayDrag::showHints(bool shown) const {
    for (const Ref<Node>& hint : hints)
        if (hint) hint->setShown(shown);
}

Routine TrayDrag::ToolBack(Seconds delay) {
    co_await wait(delay);
    node().setParent(*bottom_tray);
    glideHome();
    after(kSwapDelay, &TrayDrag::ChangeImages);
    co_await wait(0.2s);
    handBack();
    handedBack.raise();
}

void TrayDrag::handBack() { _toolManager->ToolOut(); }

void MoveTool::onStart() {
    TrayDrag::onStart();
    setHitColliders(false);
}

void MoveTool::onPress() {
    dragEvents::EyeiceEyeOn.raise();
    // On its way home after a miss the press is not taken, nor the drag that follows. A tool left in the hand
    // between two stitches, which is not on its way home, drags on without being taken up anew.
    pressRefused_ = isPending(&TrayDrag::ChangeImages);
    if (!isArmed(node()) || canMove) return;
    cancel(&TrayDrag::ChangeImages);
    takeUp();
    setOwnCollider(false);
    setHitColliders(true);
}

void MoveTool::onDrag() {
    if (!pressRefused_) TrayDrag::onDrag();
}

void MoveTool::onRelease() {
    dragEvents::EyeiceEyeOff.raise();
    if (!isArmed(node()) || !canMove || pressRefused_) return;
    glideHome();
    after(kSwapDelay, &TrayDrag::ChangeImages);
    showHints(false);
    setHitColliders(false);
}

void MoveTool::ChangeImages() {
    TrayDrag::ChangeImages();
    canMove = false;
    setOwnCollider(true);
}

void MoveTool::handBack() {
    if (isLastTool)
        _toolManager->after(0.3s, &ToolsManager::GameplayEnd);
    else
        _toolManager->ToolOut();
}

void MoveTool::setHitColliders(bool on) const {
    for (const Ref<Collider>& collider : movingCollider)
        if (collider) collider->setEnabled(on);
}

void TrayDrag::setOwnCollider(bool on) const {
    if (auto* own = node().find<Collider>()) own->setEnabled(on);
}

} // namespace game::Kelvora
