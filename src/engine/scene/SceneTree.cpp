/*
 * Swaps scenes under a lasting root and decides when hooks run and nodes are freed. Additions and
 * removals made during a frame only raise flags, and settle works through them until none are
 * left. The lists of live things are kept and rebuilt on request, once the count of changes has
 * moved past the one they were made at.
 */
#include "engine/scene/SceneTree.h"

#include "engine/draw/Visual.h"
#include "engine/input/Collider.h"
#include "engine/input/TouchEvents.h"
#include "engine/script/Script.h"

#include <utility>

namespace engine {
namespace {

template <class T>
std::vector<T*> liveOnes(Node& root) {
    std::vector<T*> list = root.collect<T>();
    // collect has already passed over hidden nodes and removed components; this also drops those
    // that are disabled or haven't woken yet.
    std::erase_if(list, [](const T* component) { return !component->isLive(); });
    return list;
}

} // namespace

void SceneTree::checkParts(const Node& node) {
    for (const auto& component : node.components_)
        if (const auto* script = dynamic_cast<const Script*>(component.get()))
            script->guarded([script] { script->checkParts(); });
    for (const auto& child : node.children_) checkParts(*child);
}

SceneTree::SceneTree() {
    // The kept branch comes first, so its nodes precede the scene's in tree order. They are linked
    // by hand, as addChild would reach for world().tree while this constructor still runs.
    for (Ref<Node>* branch : {&kept_, &scene_}) {
        *branch = *root_.children_.emplace_back(std::make_unique<Node>("scene"));
        (*branch)->parent_ = &root_;
    }
}

void SceneTree::replaceScene(const std::function<void(Node&)>& build) {
    scene_->destroy();
    // Runs the old scene's last hooks and frees it before building_ is set, because wake does
    // nothing while that flag is up.
    settle();
    scene_ = root_.addChild("scene");
    building_ = true;
    try {
        build(*scene_);
        checkParts(*scene_);
    } catch (...) {
        // Left set, the flag would keep every later wake from running hooks.
        building_ = false;
        throw;
    }
    building_ = false;
    settle();
}

void SceneTree::clear() {
    scene_->destroy();
    kept_->destroy();
    settle();
}

void SceneTree::noteAdded(Node& node) {
    hasAdditions_ = true;
    invalidate();
    lastBuilt_ = node;
}

void SceneTree::settle() {
    while (hasAdditions_ || hasRemovals_) {
        // The flag is cleared before the hooks run, so that whatever they add raises it again and
        // gets another pass.
        if (std::exchange(hasAdditions_, false))
            for (Component* component : root_.collect<Component>()) component->wake();
        if (std::exchange(hasRemovals_, false)) {
            finishRemoved(root_);
            // A last hook may have removed more, which must get its own hook before anything is freed.
            if (!hasRemovals_) sweep(root_);
        }
    }
}

// May pass over the same component several times before the sweep; finish clears created_, so
// onDestroy isn't repeated.
void SceneTree::finishRemoved(Node& node) {
    // By index: a hook may add to these lists.
    for (std::size_t i = 0; i < node.components_.size(); ++i) // NOLINT(modernize-loop-convert)
        if (node.destroyed_ || node.components_[i]->isRemoved()) node.components_[i]->finish();
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < node.children_.size(); ++i) finishRemoved(*node.children_[i]);
}

void SceneTree::sweep(Node& node) {
    // Dropping a child frees its whole subtree, so the walk below meets only survivors.
    std::erase_if(node.children_, [](const auto& child) { return child->isDestroyed(); });
    std::erase_if(node.components_, [](const auto& component) { return component->isRemoved(); });
    for (const auto& child : node.children_) sweep(*child);
    invalidate();
}

const std::vector<Script*>& SceneTree::liveScripts() {
    // The exchange stores the present count and yields the old one. madeAt starts at the largest
    // value and changes_ at 0, so the first call builds the list.
    if (std::exchange(scripts_.madeAt, changes_) != changes_) scripts_.list = liveOnes<Script>(root_);
    return scripts_.list;
}

const std::vector<Collider*>& SceneTree::liveColliders() {
    if (std::exchange(colliders_.madeAt, changes_) != changes_) colliders_.list = liveOnes<Collider>(root_);
    return colliders_.list;
}

const std::vector<PressBox>& SceneTree::pressBoxes() {
    if (std::exchange(pressBoxes_.madeAt, changes_) == changes_) return pressBoxes_.list;
    pressBoxes_.list.clear();
    for (Collider* collider : liveColliders()) {
        if (!collider->node().find<PressHandler>()) continue;
        const Visual* depth = nullptr;
        // Climbs from the collider's own node and stops at the first visual found. If there is
        // none up to the root, depth stays null.
        for (const Node* node = &collider->node(); node && !depth; node = node->parent()) depth = node->find<Visual>();
        pressBoxes_.list.push_back({collider, depth});
    }
    return pressBoxes_.list;
}

const DrawList& SceneTree::drawList() {
    if (std::exchange(drawList_.madeAt, changes_) != changes_) drawList_.list.rebuild(root_);
    return drawList_.list;
}

} // namespace engine
