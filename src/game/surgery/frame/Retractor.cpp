/*
 * Lends out a retractor's halves one after the other and holds each on its own target. The tray
 * works on whichever half is due, and a hit moves that on through `placeFirstHalf`; the second
 * half's hit locks the tray tool and calls `open`.
 */
#include "game/surgery/frame/Retractor.h"

#include "game/shell/sound/SurgerySoundController.h"

#include <algorithm>

namespace game::Kelvora {

void RetractorTray::ChangeImages() { Hand::swapBack(grip()); }

// `hints` is only a view, so the caller's list has to live as long as the grip is used.
Grip RetractorTray::grip(std::span<const Ref<Node>> hints, TrayPicture tray) const {
    Node& half = due();
    return {.held = half,
            .inHand = half,
            .inTray = tray,
            .home = returnPosition,
            .hints = hints,
            .colliders = movingCollider};
}

bool RetractorTray::takeHalf(const Grip& grip) {
    hand_.take(grip);
    const bool interrupted = tween::isRunning(grip.held);
    if (interrupted) tween::stop(grip.held);
    return interrupted;
}

void RetractorHalfCore::onTriggerEnter(Collider& other) {
    const auto* const hold = std::ranges::find_if(holds_.halves, [&](const Hold& candidate) {
        return candidate.half == node().name() && candidate.target == other.node().name();
    });
    if (hold == holds_.halves.end()) return;
    RetractorTray& tray = retractor();
    // The order of `halves` matters: only the entry at the back locks the tray and opens.
    const bool second = hold == &holds_.halves.back();
    // Runs on both hits, so an override must bear a second call.
    tray.placeFirstHalf();
    if (second) {
        lock(tray.node());
        beforeSecondHold();
    }
    if (auto* own = node().find<Collider>()) own->disable();
    other.disable();
    park(node(), other.node(), {.at = hold->at, .angle = holds_.turn});
    if (holds_.heldScale) node().setScale(*holds_.heldScale);
    unmarkTarget(other.node());
    surgerySound().PlayForcepAttach();
    if (second) open();
}

} // namespace game::Kelvora
