#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// A child that a script reaches by its place among its siblings: "the first child of a tool is what the hand holds".
/// The scenes give that child a name ending in one of `endings`, so a part that is missing, or that an edit of the
/// scene data has pushed to another place, is told apart from the one the script means. A family of scripts declares
/// its parts once, as constants, and its scripts and the scene builders that make those parts both use them.
struct Part {
    /// What the scripts call it.
    std::string_view label;
    int index;
    /// The first is the name that `Node::addPart` gives it; scenes that name theirs after a picture use the others.
    std::array<std::string_view, 4> endings;

    /// Whether `child` can be this part by its name.
    bool fits(const Node& child) const;
    /// "'hint' (child number 1, named …Dot or …Ring)", for messages.
    std::string describe() const;
};

} // namespace engine
