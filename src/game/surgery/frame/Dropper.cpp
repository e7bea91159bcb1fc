/*
 * Carries the dropper from the tray and parks its moving picture over a matching target, armed for
 * the drops. canMove is the gate: takeUp opens it, letGo and hangOver close it, and contacts are
 * ignored while it is closed. Parking splits the tool in two, with the picture staying at the
 * target and the tray node going home.
 */
#include "game/surgery/frame/Dropper.h"

#include "game/shell/state/MyConstants.h"

namespace game::Kelvora {

void Dropper::onStart() {
    TrayDrag::onStart();
    movingCollider().disable();
}

Grip Dropper::dropperGrip() const {
    Grip held = straightGrip();
    held.inHandPicture = &moving_tool->get<Visual>();
    held.trigger = &movingCollider();
    return held;
}

void Dropper::takeUp() {
    node().scale = {1, 1};
    hand_.take(dropperGrip());
    if (!keepsScale()) moving_tool->scale = Vec2(1 + MyConstants::RESIZE_DIFF);
    canMove = true;
}

void Dropper::letGo() {
    canMove = false;
    hand_.letGo(dropperGrip());
    setOwnCollider(false);
}

void Dropper::ChangeImages() {
    Hand::swapBack(dropperGrip());
    if (!keepsScale()) moving_tool->scale = {1, 1};
    setOwnCollider(true);
}

void Dropper::onTriggerEnter(Collider& other) {
    // Only in the hand: a drag that no press took up, or the tray box at home, leaves the targets alone.
    if (!canMove) return;
    const std::string& scene = world().scenes.currentName();
    if (other.node().name() == "pearl" && scene == "Eye") {
        hangOver(other, {0.5F, 1.5F});
        if (!hints.empty() && hints.front()) hints.front()->hide();
    } else if (other.tag() == "DropperColliderTag" && (scene == "BloodCount" || scene == "Throat")) {
        hangOver(other, {0.55F, 1.5F});
        if (auto* hint = other.node().part(kDropHint).find<Visual>()) hint->disable();
        dropper_obj = other.node().part(kDropSpot);
        // letGo turns this box off; a park on a tagged target turns it back on here, without
        // waiting for ChangeImages.
        setOwnCollider(true);
    } else {
        return;
    }
    if (pressHint) pressHint->show();
}

void Dropper::hangOver(Collider& target, Vec2 at) {
    lock(node());
    canMove = false;
    target.disable();
    // Once under the target, the picture no longer depends on this node, which can then jump back
    // to its tray position.
    moving_tool->setParent(target.node());
    tween::moveTo(*moving_tool, at, {.time = 0.05s});
    arm(*moving_tool);
    node().position = returnPosition;
}

} // namespace game::Kelvora
