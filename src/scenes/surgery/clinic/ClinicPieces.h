#pragma once

#include "scenes/surgery/OperationRoom.h"

/// What the stomach and the blood count share: the glows, dots and rubbing hands that show what a tool is for, and the
/// nurse's dish for what the tweezer takes out.
namespace scenes {

/// The pictures that both operations use.
inline const Sheet clinicArt{"surgery/clinic/"};

/// A soft glow that breathes under a target: its hint, hidden until a script or a turn shows it.
Node& addGlowHint(Node& target, float size = 1, int order = kPatientOrder + 1);

/// A small dot that breathes on one of a row of spots, at `at` from the spot: its hint.
Node& addDotHint(Node& spot, Vec2 at, int order);

/// The hands that rub from side to side over the spots that `cotton` cleans, while it is in the hand; each goes with
/// its spot once that is clean.
void addRubHints(Kelvora::TrayDrag& cotton, const std::vector<Collider*>& spots);

/// What marks a target while its tool is in the hand: a turning ring, or for a row of close spots a small dot.
enum class HeldMark { Ring, Dot };
/// Marks on `targets` that join a drag's `hints`, for the targets that its tray hints don't mark already.
void addHeldMarks(std::vector<Ref<Node>>& hints, const std::vector<Collider*>& targets, HeldMark look = HeldMark::Ring);

/// Shows the glow under `target` while `tool` waits for it.
Kelvora::WaitingHint& addGlowTurn(OperationRoom& room, Node& tool, Node& glow, Collider& target);

/// The hand tray, a dish that a nurse's hand slides in for what the tweezer takes out, with a picture of each thing
/// lying in it, and the turns of the glows on the two things: the second still glows while the tweezer is locked in
/// the hand after the first.
struct TweezedPair {
    std::array<std::string, 2> lying;
    std::array<Collider*, 2> things;
    Vec2 trayAt;
};
Node& addHandTray(OperationRoom& room, Node& parent, Node& tweezer, const TweezedPair& pair);

} // namespace scenes
