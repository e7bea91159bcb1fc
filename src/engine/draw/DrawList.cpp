/*
 * Flattens the node tree into entries in depth-first order, so that a subtree is a contiguous
 * range ending at its entry's end. Each node is added before its children and taken off again if
 * nothing in its subtree draws.
 */
#include "engine/draw/DrawList.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Visual.h"

#include <utility>

namespace engine {

void DrawList::rebuild(const Node& root) {
    entries_.clear();
    visuals_.clear();
    spans_.clear();
    add(root, -1);
    // Spans are made only now, because visuals_ may reallocate while it grows and would leave
    // earlier ones dangling.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        entries_[i].visuals = std::span(visuals_).subspan(spans_[i].first, spans_[i].second);
}

bool DrawList::add(const Node& node, int parent) {
    const auto index = static_cast<int>(entries_.size());
    const std::size_t firstVisual = visuals_.size();
    const Canvas* canvas = nullptr;
    const ClipRect* clip = nullptr;
    bool clipSeen = false;
    // As `find` would: the first of each that is not removed, and only the visuals that are live.
    for (const auto& component : node.components()) {
        if (component->isRemoved()) continue;
        switch (component->role()) {
        case Component::Role::Visual:
            if (component->isLive()) visuals_.push_back(static_cast<const Visual*>(component.get()));
            break;
        case Component::Role::Canvas:
            if (!canvas) canvas = static_cast<const Canvas*>(component.get());
            break;
        case Component::Role::Clip:
            // The first clip that is not removed counts even when it is not live, so a later live
            // one does not take its place.
            if (!std::exchange(clipSeen, true) && component->isLive())
                clip = static_cast<const ClipRect*>(component.get());
            break;
        case Component::Role::Other: break;
        }
    }
    entries_.push_back({&node, parent, 0, canvas, clip, {}});
    spans_.emplace_back(firstVisual, visuals_.size() - firstVisual);
    bool draws = visuals_.size() > firstVisual;
    // The call to add stands left of the or, so that a sibling is still visited once something
    // draws.
    for (const auto& child : node.children())
        if (child->isActive() && !child->isOutOfSight()) draws = add(*child, index) || draws;
    // The root stays even when nothing draws. For other nodes, cutting all three lists back to
    // their lengths on entry keeps entries_ and spans_ in step.
    if (!draws && parent >= 0) {
        // Nothing here shows, however it moves.
        entries_.resize(static_cast<std::size_t>(index));
        spans_.resize(static_cast<std::size_t>(index));
        visuals_.resize(firstVisual);
        return false;
    }
    // Looked up by index, since adding children may have moved the entries.
    entries_[static_cast<std::size_t>(index)].end = static_cast<int>(entries_.size());
    return draws;
}

} // namespace engine
