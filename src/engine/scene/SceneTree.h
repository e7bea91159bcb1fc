#pragma once

#include "engine/draw/DrawList.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class Collider;
class Script;
class Visual;

/// A live collider among sprites whose node takes presses, with the visual that gives its depth: its node's own, or
/// else that of the nearest ancestor that draws.
struct PressBox {
    Collider* collider;
    const Visual* depth;
};

/// Owns every node: those of the current scene and those kept across loads.
class SceneTree {
public:
    SceneTree();

    Node& root() { return root_; }
    Node& sceneRoot() { return *scene_; }
    Node& keptRoot() { return *kept_; }

    /// Throws the current scene away and has `build` fill a new one. No hook runs until it has returned and every
    /// script has found the parts it will reach.
    void replaceScene(const std::function<void(Node&)>& build);
    void clear();
    bool isBuilding() const { return building_; }
    /// The node that the scene data touched last, which is where a mistake in it is likely to be.
    std::string lastBuiltPath() const { return lastBuilt_ ? lastBuilt_->path() : ""; }

    /// Wakes what was added during the frame and frees what was removed.
    void settle();

    /// In tree order. The lists hold until the next call, whatever happens to the tree meanwhile.
    const std::vector<Script*>& liveScripts();
    const std::vector<Collider*>& liveColliders();
    const std::vector<PressBox>& pressBoxes();
    const DrawList& drawList();

    /// Counts the changes to what is live, to the tree's order and to what its nodes hold, so that whatever is kept
    /// from them knows when to look again. Poses and the values of components are not counted.
    std::uint64_t changes() const { return changes_; }

    void noteAdded(Node& node);
    void scheduleRemoval() {
        hasRemovals_ = true;
        invalidate();
    }
    void invalidate() { ++changes_; }

private:
    void sweep(Node& node);
    static void finishRemoved(Node& node);
    static void checkParts(const Node& node);

    Node root_{"root"};
    Ref<Node> kept_;
    Ref<Node> scene_;
    Ref<Node> lastBuilt_;
    /// Each with the count of changes that it was made at.
    template <class List>
    struct Kept {
        List list;
        std::uint64_t madeAt = ~std::uint64_t{0};
    };

    Kept<std::vector<Script*>> scripts_;
    Kept<std::vector<Collider*>> colliders_;
    Kept<std::vector<PressBox>> pressBoxes_;
    Kept<DrawList> drawList_;
    std::uint64_t changes_ = 0;
    bool building_ = false;
    bool hasAdditions_ = false;
    bool hasRemovals_ = false;
};

} // namespace engine
