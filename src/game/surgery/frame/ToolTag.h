#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// A tool, or a part of one, reacts to the finger while it carries this tag, and not once it is "Untagged". The
/// trays arm their tools with it, a tool locks itself at its hit, and a few re-arm a part of themselves for a second
/// phase of their step.
inline constexpr const char* kMoveToolTag = "MoveToolTag";

inline bool isArmed(const Node& node) { return node.tag != kUntagged; }
inline void arm(Node& node) { node.tag = kMoveToolTag; }
inline void lock(Node& node) { node.tag = kUntagged; }

} // namespace game::Kelvora
