/*
 * Carries a tray instrument through press, drag, release and hit, with the node's armed tag as the
 * gate for all three finger events. The hand does the picture swaps and the glides, working from a
 * Grip that is built afresh for each call. A hit that locks the tool therefore also silences the
 * rest of the drag.
 */
#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

void unmark(Node& node, const Part& mark) {
    if (auto* image = node.part(mark).find<Image>()) image->disable();
}

void UiStepTool::onStart() {
    tray_img = node().get<Image>();
    moving_tool = node().part(kInHand);
    bottom_tray = node().parent();
    _toolsmanager = findComponent<UiToolTray>();
    if (rules_.colliderOffAtStart) trigger().disable();
}

Grip UiStepTool::grip(std::span<const Ref<Node>> shown) const {
    return {.held = node(),
            .inHand = *moving_tool,
            .inTray = {.picture = tray_img.get()},
            .home = returnPosition,
            .hints = shown,
            .trigger = rules_.colliderWhileHeld ? &trigger() : nullptr};
}

void UiStepTool::BeginDrag() {
    if (!isArmed() || (rules_.onePressAtATime && canMove)) return;
    const std::vector<Ref<Node>> shown = pressHints();
    // Kept in a local because the grip holds only a span over it, which must stay valid during
    // take().
    hand_.take(grip(shown));
    canMove = true;
    onPress();
}

void UiStepTool::Drag() {
    if (!isArmed() || (rules_.dragNeedsHold && !canMove)) return;
    Hand::follow(node());
}

void UiStepTool::EndDrag() {
    // A tool locked by its hit stops here, so lifting the finger doesn't send it home from its
    // target.
    if (!isArmed() || !releaseAllowed()) return;
    canMove = false;
    Grip held = grip(hints);
    if (rules_.uprightHome) held.homeAngle = 0;
    hand_.letGo(held);
    onRelease();
}

void UiStepTool::onTriggerEnter(Collider& other) {
    onHit(other);
    // A tool that took its target locks itself: the hints that the press showed have done their work.
    if (!isArmed()) showHints(hints, false);
}

void UiStepTool::ChangeImages() { Hand::swapBack(grip()); }

void UiStepTool::park(Node& target, Vec2 at, const TweenOptions& move) const {
    // Reparenting comes first, so the glide runs under the target from where the tool already is.
    enter(target);
    tween::moveTo(node(), at, move);
}

void UiStepTool::fullReturn() { hand_.bringHome(uprightGrip(), *bottom_tray); }

} // namespace game::Kelvora
