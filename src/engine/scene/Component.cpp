/*
 * Turns changes of enabling, removal and node activity into a component's hooks. Each change sets
 * its flag first and then calls wake, which works out the state now due, compares it with the last
 * one announced and runs a hook only if they differ.
 */
#include "engine/scene/Component.h"

#include "engine/World.h"
#include "engine/core/TypeName.h"

namespace engine {

const std::string& Component::name() const { return node_->name(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    wake();
}

void Component::remove() {
    if (removed_) return;
    removed_ = true;
    world().scheduler.forget(*this);
    wake();
    world().tree.scheduleRemoval();
}

void Component::wake() {
    SceneTree& tree = world().tree;
    if (tree.isBuilding()) return;
    guarded([&] {
        if (!created_ && !removed_ && node_->isActive()) {
            // Set before the hook, so that a hook that leads back here doesn't run onCreate twice.
            created_ = true;
            onCreate();
        }
        // Worked out after onCreate, which may itself have disabled or removed the component.
        const bool live = enabled_ && !removed_ && node_->isActive();
        if (live == live_) return;
        live_ = live;
        tree.invalidate();
        live ? onEnable() : onDisable();
    });
}

void Component::finish() {
    if (created_) guarded([&] { onDestroy(); });
    created_ = false;
}

void Component::rethrowLocated(const SceneError& error) const {
    if (error.isLocated()) throw error;
    throw SceneError("scene '" + world().scenes.currentName() + "', node '" + node_->path() + "', " +
                         typeName(typeid(*this)) + ": " + error.what(),
                     true);
}

} // namespace engine
