#pragma once

#include "game/Prelude.h"

namespace game {

/// Of every tool that the hand takes up, in all families: its first child is the large picture that follows the
/// finger, hidden while the tool rests in the tray, and named after the tool ("ScalpelInHand").
inline constexpr Part kInHand{"picture in the hand", 0, {"InHand"}};

} // namespace game
