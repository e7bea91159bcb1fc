/*
 * Keeps a node's pose, its place among other nodes and its activity in step. World poses are
 * computed on demand by walking up the parents, so nothing has to be refreshed when an ancestor
 * moves. Activity is stored instead: showing, destroying or reparenting a node ends in
 * refreshActivity, which updates the flags of the subtree and then wakes the components concerned.
 * Additions and removals are only noted with the tree here, which wakes or frees them when it
 * settles.
 */
#include "engine/scene/Node.h"

#include "engine/World.h"
#include "engine/core/TypeName.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

/// A mirrored parent turns its children the other way round.
float turnDirection(Vec2 scale) { return scale.x * scale.y < 0 ? -1 : 1; }

} // namespace

std::string Node::path() const {
    // The two topmost levels, the root and its branch, are left out: for B under A under the
    // branch "scene" the path is "A/B", and for A it is just "A".
    const bool nearRoot = !parent_ || !parent_->parent_ || !parent_->parent_->parent_;
    return nearRoot ? name_ : parent_->path() + "/" + name_;
}

Affine Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

Vec2 Node::worldPosition() const { return parent_ ? transformPoint(parent_->toWorld(), position) : position; }

void Node::setWorldPosition(Vec2 point) {
    const Affine above = parent_->toWorld();
    // A collapsed transform can't be inverted, so the position then stays as it was.
    if (!isCollapsed(above)) position = untransformPoint(above, point);
}

float Node::worldAngle() const {
    // For example, under a parent at 30 degrees with scale (-1, 1), a local angle of 10 gives 30 -
    // 10 = 20. setWorldAngle(20) undoes it: (20 - 30) * -1 = 10.
    return parent_ ? parent_->worldAngle() + angle * turnDirection(parent_->worldScale()) : angle;
}

void Node::setWorldAngle(float degrees) {
    angle = (degrees - parent_->worldAngle()) * turnDirection(parent_->worldScale());
}

Vec2 Node::worldScale() const { return parent_ ? parent_->worldScale() * scale : scale; }

void Node::setShown(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    refreshActivity();
    if (picturesOnlyWhileShown_) world().scenes.picturesChanged();
}

void Node::setPicturesOnlyWhileShown(bool onlyWhileShown) {
    if (picturesOnlyWhileShown_ == onlyWhileShown) return;
    picturesOnlyWhileShown_ = onlyWhileShown;
    if (!shown_) world().scenes.picturesChanged();
}

void Node::setOutOfSight(bool outOfSight) {
    if (outOfSight_ == outOfSight) return;
    outOfSight_ = outOfSight;
    // What the frame draws and touches is kept by the tree until it changes.
    world().tree.invalidate();
    if (picturesOnlyWhileShown_) world().scenes.picturesChanged();
}

void Node::destroy() {
    if (destroyed_) return;
    // The whole subtree is marked before any onDisable hook runs, so a hook sees its descendants
    // as destroyed too.
    markDestroyed();
    refreshActivity();
    world().tree.scheduleRemoval();
}

void Node::markDestroyed() {
    destroyed_ = true;
    for (const auto& component : components_) world().scheduler.forget(*component);
    for (const auto& child : children_) child->markDestroyed();
}

void Node::keepAcrossScenes() { setParent(world().tree.keptRoot()); }

Node& Node::addChild(std::string name, Vec2 at) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
    child.parent_ = this;
    child.position = at;
    // Copied without waking anything, as the child has no components yet; those attached later
    // wake when the tree settles.
    child.active_ = active_;
    world().tree.noteAdded(child);
    return child;
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount())
        throw SceneError("'" + path() + "' has no child number " + std::to_string(index));
    return *children_[static_cast<std::size_t>(index)];
}

Node& Node::part(const Part& part) const {
    if (part.index < 0 || part.index >= childCount())
        throw SceneError(fmt::format("'{}' has no part {}", path(), part.describe()));
    Node& there = *children_[static_cast<std::size_t>(part.index)];
    if (!part.fits(there))
        throw SceneError(fmt::format("'{}' has '{}' where its part {} belongs", path(), there.name(), part.describe()));
    return there;
}

Node* Node::optionalPart(const Part& part) const {
    if (part.index < 0 || part.index >= childCount()) return nullptr;
    Node& there = *children_[static_cast<std::size_t>(part.index)];
    return part.fits(there) ? &there : nullptr;
}

Node& Node::addPart(const Part& part, std::string_view owner, Vec2 at) {
    Node& added = addChild(fmt::format("{}{}", owner, part.endings.front()), at);
    // The child just added is the last one, so its number is the count less one: after two earlier
    // children it is number 2, and the part must say 2.
    if (childCount() - 1 != part.index)
        throw SceneError(fmt::format("'{}' would be child number {} of '{}', not its part {}", added.name(),
                                     childCount() - 1, path(), part.describe()));
    return added;
}

Node* Node::findDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        // Depth first: a match deep under the first child wins over the second child itself.
        if (child->name_ == name) return child.get();
        if (Node* deeper = child->findDescendant(name)) return deeper;
    }
    return nullptr;
}

Node& Node::descendant(std::string_view name) const {
    if (Node* found = findDescendant(name)) return *found;
    throw SceneError("'" + path() + "' has nothing named '" + std::string(name) + "' under it");
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

// Hands ownership to the caller, who must put the node back into a list or it is freed. parent_
// still names the old parent afterwards, which setSiblingIndex relies on. The node must have a
// parent.
std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    auto self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

void Node::setParent(Node& parent) {
    if (&parent == parent_) return;
    // Checked before anything moves, since a node under itself would make a loop that the walks up
    // the parents never leave.
    if (parent.isWithin(*this)) throw SceneError("'" + path() + "' can't be put under itself");
    // Taken, like the pose below, while the node still hangs under its old parent. If either
    // parent is collapsed, the local pose is kept unchanged instead.
    const bool poseKnown = !isCollapsed(parent_->toWorld()) && !isCollapsed(parent.toWorld());
    const Vec2 place = worldPosition();
    const float turn = worldAngle();
    const Vec2 size = worldScale();

    parent.children_.push_back(detach());
    parent_ = &parent;
    if (poseKnown) {
        setWorldPosition(place);
        setWorldAngle(turn);
        // A world scale of 2 under a parent of world scale 4 becomes a local 0.5.
        scale = size / parent.worldScale();
    }
    world().tree.invalidate();
    refreshActivity();
}

void Node::setSiblingIndex(int index) {
    auto self = detach();
    auto& siblings = parent_->children_;
    // The count is taken after detaching, so it is the end position. With three siblings
    // bringToFront passes 2, two remain, and the node goes in at the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
    world().tree.invalidate();
}

Component& Node::attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    world().tree.noteAdded(*this);
    return *components_.emplace_back(std::move(component));
}

void Node::throwMissing(const std::type_info& type) const {
    throw SceneError("'" + path() + "' has no " + typeName(type));
}

void Node::refreshActivity() {
    // The flags settle before any hook runs, since hooks may look at the tree or change it.
    std::vector<Component*> affected;
    markActivity(affected);
    // Each wake reads the flags afresh, so if an earlier hook has switched the node back, the
    // later components find nothing to do.
    for (Component* component : affected) component->wake();
}

void Node::markActivity(std::vector<Component*>& affected) {
    const bool active = shown_ && !destroyed_ && (!parent_ || parent_->active_);
    // A node whose flag stays the same leaves its descendants' flags the same, so the walk can
    // stop here.
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) {
        // Routines stop while the flags are being set, before any onDisable hook runs.
        if (!active) world().scheduler.stopRoutines(*component);
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->markActivity(affected);
}

} // namespace engine
