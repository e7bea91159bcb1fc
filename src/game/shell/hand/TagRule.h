#pragma once

#include "game/Prelude.h"

#include <string_view>

namespace game {

/// Whether a tool, or a part of one, answers the finger is written in its tag: it is locked while it carries its
/// run's locked tag and armed by any other. The operations and the blood-draw run name their tags the other way
/// round, so each names its pair and both keep to this one rule.
struct TagRule {
    std::string_view armedTag;
    std::string_view lockedTag;

    bool isArmed(const Node& node) const { return node.tag != lockedTag; }
    void arm(Node& node) const { node.tag = armedTag; }
    void lock(Node& node) const { node.tag = lockedTag; }
};

} // namespace game
