/*
 * Changes scenes on request and works out which pictures are needed. load only remembers an entry,
 * so the last of several requests wins, and loadRequested carries it out. Views that are put away
 * are found by walking the tree, and their holds are counted for the catalog to leave out.
 */
#include "engine/scene/Scenes.h"

#include "engine/World.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

void Scenes::load(std::string_view name) {
    const auto entry = std::ranges::find(list_, name, &SceneEntry::name);
    if (entry == list_.end()) throw SceneError(fmt::format("there is no scene '{}'", name));
    requested_ = &*entry;
}

void Scenes::load(int buildIndex) {
    const auto entry = std::ranges::find(list_, buildIndex, &SceneEntry::buildIndex);
    if (entry == list_.end()) throw SceneError(fmt::format("there is no scene at build index {}", buildIndex));
    requested_ = &*entry;
}

void Scenes::preload(std::string_view prefix) {
    // The shared pointers hold these pictures until the next scene load clears the list.
    for (auto& picture : world().host.catalog.pictures.startingWith(prefix)) preloaded_.push_back(std::move(picture));
    picturesChanged();
}

void Scenes::loadRequested() {
    // Cleared first, so that a request made by a hook during this load survives for the next call.
    const SceneEntry* entry = std::exchange(requested_, nullptr);
    if (!entry) return;
    log::debug("loading scene {}", entry->name);
    World& w = world();
    w.audio.stopLoopingEffects();
    w.tree.replaceScene([&](Node& root) {
        // Set only once the old scene has been torn down, so an error from its last hooks still
        // names the old scene.
        currentName_ = entry->name;
        ++loadCount_;
        preloaded_.clear();
        w.setCameraSize(kDefaultCameraSize);
        try {
            entry->build(root);
        } catch (const SceneError& error) {
            // Already names its place, as errors passed through Component::guarded do; others get
            // the node last added to.
            if (error.isLocated()) throw;
            throw SceneError(
                fmt::format("scene '{}', node '{}': {}", entry->name, w.tree.lastBuiltPath(), error.what()), true);
        }
    });
    w.host.mixer.prepare(w.host.catalog.clips.inUse());
}

namespace {

/// Adds the holds of the pictures in the views that are put away under `node`, each once.
void addSetAside(const Node& node, bool putAway, std::vector<const PictureInfo*>& held) {
    // Inherited downwards: everything below a view that is put away counts as put away. isActive
    // also covers a view hidden through an ancestor.
    putAway = putAway || (node.picturesOnlyWhileShown() && (!node.isActive() || node.isOutOfSight()));
    if (putAway)
        for (const auto& component : node.components())
            if (!component->isRemoved()) component->addPictures(held);
    for (const auto& child : node.children())
        if (!child->isDestroyed()) addSetAside(*child, putAway, held);
}

} // namespace

std::vector<const PictureInfo*> Scenes::picturesInUse() const {
    World& w = world();
    std::vector<const PictureInfo*> held;
    addSetAside(w.tree.root(), false, held);
    std::unordered_map<const PictureInfo*, long> setAside;
    // Counts holds, not just pictures: one held by two components put away gets 2, so that a
    // further hold in a visible view can still be told apart.
    for (const PictureInfo* picture : held) ++setAside[picture];
    return w.host.catalog.pictures.inUse(setAside);
}

} // namespace engine
