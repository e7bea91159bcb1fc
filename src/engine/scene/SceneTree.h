#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class Collider;
class Script;

/// Owns every node: those of the current scene and those kept across loads.
class SceneTree {
public:
    SceneTree();

    Node& root() { return root_; }
    Node& sceneRoot() { return *scene_; }
    Node& keptRoot() { return *kept_; }

    /// Throws the current scene away and has `build` fill a new one. No hook runs until it has returned.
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

    void noteAdded(Node& node);
    void scheduleRemoval() { hasRemovals_ = true; }
    void invalidate() { scriptsStale_ = collidersStale_ = true; }

private:
    void sweep(Node& node);
    static void finishRemoved(Node& node);

    Node root_{"root"};
    Ref<Node> kept_;
    Ref<Node> scene_;
    Ref<Node> lastBuilt_;
    std::vector<Script*> scripts_;
    std::vector<Collider*> colliders_;
    bool building_ = false;
    bool hasAdditions_ = false;
    bool hasRemovals_ = false;
    bool scriptsStale_ = true;
    bool collidersStale_ = true;
};

} // namespace engine
