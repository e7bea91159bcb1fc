#pragma once

#include "game/surgery/frame/ToolTag.h"

namespace game::Kelvora {

/// Every tray of the surgery rests at local x 0 when it is in, with its tool there to be taken.
inline bool trayIsIn(const Node& tray) { return std::abs(tray.position.x) < 1; }

/// A tool waits in its tray to be taken: it has been brought and armed, it is not in the hand, and it lies under
/// `tray`, which is in.
inline bool waitsInTray(const Node& tool, const Node* tray, bool held) {
    return tool.isActive() && isArmed(tool) && !held && tray && tool.parent() == tray && trayIsIn(*tray);
}

/// A sprite tool is out for its turn: brought and armed, or also `whileLocked` in the hand between two targets, as the
/// tweezer is; and no finger is on the screen, so that no hint shows while the player is at work.
inline bool isOutForItsTurn(const Node& tool, bool whileLocked = false) {
    return tool.isActive() && (whileLocked || isArmed(tool)) && !world().pointer.isDown();
}

/// Shows its hint for as long as its condition holds: a hand from the tray to the target while a tool waits to be
/// taken, for instance. It sits on a node that stays shown, beside the hint.
class WaitingHint : public Script {
public:
    Required<Node> hint{"hint"};
    std::function<bool()> waiting;

private:
    void onFrame() override { hint->setShown(waiting && waiting()); }
};

} // namespace game::Kelvora
