#pragma once

#include "game/shell/hand/TagRule.h"

namespace game::Kelvora {

/// A tool, or a part of one, reacts to the finger while it carries this tag, and not once it is "Untagged". The
/// trays arm their tools with it, a tool locks itself at its hit, and a few re-arm a part of themselves for a second
/// phase of their step.
inline constexpr const char* kMoveToolTag = "MoveToolTag";
inline constexpr TagRule kToolTags{.armedTag = kMoveToolTag, .lockedTag = kUntagged};

inline bool isArmed(const Node& node) { return kToolTags.isArmed(node); }
inline void arm(Node& node) { kToolTags.arm(node); }
inline void lock(Node& node) { kToolTags.lock(node); }

} // namespace game::Kelvora
