#pragma once

#include "engine/scene/Node.h"

#include <span>

namespace engine {

class Canvas;
class ClipRect;
class Visual;

/// The part of the tree that a frame draws, flattened in tree order: the active nodes in sight that hold a live visual,
/// and those above them. Finding them is most of the cost of a frame, and they change far less often than once a frame,
/// so the tree keeps this list until something that it holds comes or goes; the poses, which change all the time, are
/// read anew by whoever walks it.
class DrawList {
public:
    struct Entry {
        const Node* node;
        /// The entry of its parent, or -1 for the root.
        int parent;
        /// One past the entry of its last descendant.
        int end;
        /// Its own, live or not, if it has one.
        const Canvas* canvas;
        /// Its own, if that is live.
        const ClipRect* clip;
        /// Its live visuals, in the order of its components.
        std::span<const Visual* const> visuals;
    };

    void rebuild(const Node& root);
    std::span<const Entry> entries() const { return entries_; }

private:
    /// Adds the node and its active descendants; returns whether anything among them draws.
    bool add(const Node& node, int parent);

    std::vector<Entry> entries_;
    /// The visuals of all entries, which these point into.
    std::vector<const Visual*> visuals_;
    /// Where each entry's visuals begin in `visuals_`, and how many it has, until the list is complete.
    std::vector<std::pair<std::size_t, std::size_t>> spans_;
};

} // namespace engine
