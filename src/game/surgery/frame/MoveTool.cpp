/*
 * Carries a tool between the tray and the finger. A press takes up an armed tool, drags move it,
 * and a release sends it home, where a delayed `ChangeImages` restores the tray picture. After a
 * hit, the step script locks the tool, which stops the drag, and later starts `ToolBack` to hand
 * over to the tray.
 */
#include "game/surgery/frame/MoveTool.h"

#include "game/shell/eyes/DragEvents.h"
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void TrayDrag::onStart() {
    bottom_tray = node().parent();
    tray_img = node().find<Sprite>();
    moving_tool = node().part(kInHand);
    // Kept before the first pick-up enlarges the picture, so that repeated pick-ups don't add up.
    scale = moving_tool->scale;
    _toolManager = findComponent<ToolsManager>();
}

Grip TrayDrag::grip() const {
    return {.held = node(),
            .inHand = *moving_tool,
            .inTray = {.picture = tray_img.get()},
            .home = returnPosition,
            .homeAngle = end_rot,
            .hints = hints};
}

void TrayDrag::onPress() {
    if (!isArmed(node())) return;
    hand_.cancelSwap();
    takeUp();
}

void TrayDrag::takeUp() {
    hand_.take(grip());
    moving_tool->scale = scale + Vec2(MyConstants::RESIZE_DIFF);
    tween::rotateTo(node(), begin_rot, {.time = kGlideTime});
    canMove = true;
}

void TrayDrag::onDrag() {
    if (isArmed(node()) && canMove) Hand::follow(node());
}

void TrayDrag::onRelease() {
    if (isArmed(node())) letGo();
}

void TrayDrag::letGo() {
    Grip held = grip();
    held.hints = {};
    hand_.letGo(held);
}

void TrayDrag::ChangeImages() {
    Hand::swapBack(grip());
    moving_tool->scale = scale;
    showHints(false);
}

// Called with a delay of 0.2s, it hands back after 0.4s; for a `MoveTool` that is the last tool,
// `GameplayEnd` follows 0.3s later still.
Routine TrayDrag::ToolBack(Seconds delay) {
    co_await wait(delay);
    hand_.bringHome(grip(), *bottom_tray);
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
    pressRefused_ = hand_.swapPending();
    if (!isArmed(node()) || canMove) return;
    takeUp();
    setOwnCollider(false);
    setHitColliders(true);
}

void MoveTool::onDrag() {
    // `canMove` stays true after a release until the swap has run, so without this flag a refused
    // press could still drag the tool off its way home.
    if (!pressRefused_) TrayDrag::onDrag();
}

void MoveTool::onRelease() {
    dragEvents::EyeiceEyeOff.raise();
    if (!isArmed(node()) || !canMove || pressRefused_) return;
    Grip held = grip();
    held.colliders = movingCollider;
    hand_.letGo(held);
}

void MoveTool::ChangeImages() {
    TrayDrag::ChangeImages();
    // From here on a press can take the tool up again; its own collider, off while it was in the
    // hand, has to be back on for that.
    canMove = false;
    setOwnCollider(true);
}

void MoveTool::handBack() {
    if (isLastTool)
        _toolManager->after(0.3s, &ToolsManager::GameplayEnd);
    else
        _toolManager->ToolOut();
}

void MoveTool::setHitColliders(bool on) const { Hand::switchColliders(movingCollider, on); }

void TrayDrag::setOwnCollider(bool on) const {
    if (auto* own = node().find<Collider>()) own->setEnabled(on);
}

} // namespace game::Kelvora
