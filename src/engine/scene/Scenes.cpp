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
    for (auto& picture : world().host.catalog.pictures.startingWith(prefix)) preloaded_.push_back(std::move(picture));
}

void Scenes::loadRequested() {
    const SceneEntry* entry = std::exchange(requested_, nullptr);
    if (!entry) return;
    log::debug("loading scene {}", entry->name);
    World& w = world();
    w.audio.stopLoopingEffects();
    w.tree.replaceScene([&](Node& root) {
        currentName_ = entry->name;
        ++loadCount_;
        preloaded_.clear();
        w.setCameraSize(kDefaultCameraSize);
        try {
            entry->build(root);
        } catch (const SceneError& error) {
            if (error.isLocated()) throw;
            throw SceneError(
                fmt::format("scene '{}', node '{}': {}", entry->name, w.tree.lastBuiltPath(), error.what()), true);
        }
    });
    w.host.mixer.prepare(w.host.catalog.clips.inUse());
}

} // namespace engine
