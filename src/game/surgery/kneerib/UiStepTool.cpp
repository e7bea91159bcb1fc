#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

void unmark(Node& node, int index) {
    if (auto* image = node.child(index).find<Image>()) image->disable();
}

void UiStepTool::onStart() {
    tray_img = node().get<Image>();
    moving_tool = node().child(0);
    bottom_tray = node().parent();
    _toolsmanager = findComponent<UiToolTray>();
    if (rules_.colliderOffAtStart) trigger().disable();
}

void UiStepTool::BeginDrag() {
    if (!isArmed() || (rules_.onePressAtATime && canMove)) return;
    // A swap still pending from the last release would hide the tool in the player's hand.
    cancel(&UiStepTool::ChangeImages);
    tray_img->disable();
    moving_tool->show();
    showHints(pressHints(), true);
    if (rules_.colliderWhileHeld) trigger().enable();
    canMove = true;
    onPress();
}

void UiStepTool::Drag() {
    if (!isArmed() || (rules_.dragNeedsHold && !canMove)) return;
    node().setWorldPosition(world().pointer.worldPosition());
}

void UiStepTool::EndDrag() {
    if (!isArmed() || !releaseAllowed()) return;
    canMove = false;
    tween::moveTo(node(), returnPosition, {.time = kReturnTime});
    showHints(hints, false);
    if (rules_.colliderWhileHeld) trigger().disable();
    onRelease();
    after(rules_.changeImagesAfter, &UiStepTool::ChangeImages);
}

void UiStepTool::onTriggerEnter(Collider& other) {
    onHit(other);
    // A tool that took its target locks itself: the hints that the press showed have done their work.
    if (!isArmed()) showHints(hints, false);
}

void UiStepTool::ChangeImages() {
    tray_img->enable();
    moving_tool->hide();
}

void UiStepTool::park(Node& target, Vec2 at, const TweenOptions& move) const {
    enter(target);
    tween::moveTo(node(), at, move);
}

void UiStepTool::showHints(const std::vector<Ref<Node>>& shown, bool on) const {
    for (const Ref<Node>& hint : shown)
        if (hint) hint->setShown(on);
}

void UiStepTool::fullReturn() {
    tween::rotateTo(node(), 0, {.time = kReturnTime});
    moveReturn();
}

void UiStepTool::moveReturn() {
    node().setParent(*bottom_tray);
    tween::moveTo(node(), returnPosition, {.time = kReturnTime});
    after(kReturnTime, &UiStepTool::ChangeImages);
}

} // namespace game::Kelvora
