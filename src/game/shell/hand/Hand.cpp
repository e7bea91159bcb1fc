/*
 * Works on the Grip that each call passes in. take() shows the held picture and turns hints and
 * boxes on; letGo() starts the glide, turns them off again and books the owner's swap. bringHome()
 * also glides and books the swap, but leaves hints and boxes as they are.
 */
#include "game/shell/hand/Hand.h"

namespace game {

void TrayPicture::setShown(bool shown) const {
    if (picture) picture->setEnabled(shown);
    if (node) node->setShown(shown);
}

void Hand::take(const Grip& grip) {
    cancelSwap();
    grip.inTray.setShown(false);
    showInHand(grip, true);
    showHints(grip.hints, true);
    switchBoxes(grip, true);
}

void Hand::follow(Node& held) { held.setWorldPosition(world().pointer.worldPosition()); }

void Hand::letGo(const Grip& grip) {
    glideHome(grip);
    showHints(grip.hints, false);
    switchBoxes(grip, false);
    swapLater();
}

void Hand::bringHome(const Grip& grip, Node& tray, const HandTiming& way) {
    // Before the glide, since `home` and a local `homeAngle` are measured in the tray's space.
    grip.held.setParent(tray);
    glide(grip, way);
    swapLater(way.swapOnReturn);
}

void Hand::glide(const Grip& grip, const HandTiming& way) {
    tween::moveTo(grip.held, grip.home, {.time = way.glide, .ease = way.ease});
    // Without a `homeAngle` the held part keeps whatever turn it has.
    if (grip.homeAngle)
        tween::rotateTo(grip.held, *grip.homeAngle, {.time = way.glide, .ease = way.ease, .space = grip.turnSpace});
}

void Hand::swapBack(const Grip& grip) {
    grip.inTray.setShown(true);
    showInHand(grip, false);
}

void Hand::showInHand(const Grip& grip, bool shown) {
    if (grip.inHandPicture)
        grip.inHandPicture->setEnabled(shown);
    else
        grip.inHand.setShown(shown);
}

void Hand::showHints(std::span<const Ref<Node>> hints, bool shown) {
    for (const Ref<Node>& hint : hints)
        if (hint) hint->setShown(shown);
}

void Hand::switchColliders(std::span<const Ref<Collider>> colliders, bool on) {
    for (const Ref<Collider>& collider : colliders)
        if (collider) collider->setEnabled(on);
}

void Hand::switchBoxes(const Grip& grip, bool on) {
    switchColliders(grip.colliders, on);
    if (grip.trigger) grip.trigger->setEnabled(on);
}

void Hand::swapLater(Seconds delay) {
    // A hand built without a swap books nothing, and swapPending() then stays false.
    if (swap_) owner_.after(delay, swapKey_, swap_);
}

void Hand::cancelSwap() {
    if (swap_) owner_.cancel(swapKey_);
}

bool Hand::swapPending() const { return swap_ && owner_.isPending(swapKey_); }

} // namespace game
