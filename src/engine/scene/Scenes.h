#pragma once

#include "engine/host/Catalog.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace engine {

struct SceneEntry {
    int buildIndex;
    std::string name;
    std::function<void(Node& root)> build;
};

using SceneList = std::vector<SceneEntry>;

/// Knows the game's scenes and changes between them, always at the end of a frame.
class Scenes {
public:
    explicit Scenes(SceneList list) : list_(std::move(list)) {}

    void load(std::string_view name);
    void load(int buildIndex);
    /// The game has a scene of that name.
    bool has(std::string_view name) const { return std::ranges::find(list_, name, &SceneEntry::name) != list_.end(); }
    bool has(int buildIndex) const {
        return std::ranges::find(list_, buildIndex, &SceneEntry::buildIndex) != list_.end();
    }

    const std::string& currentName() const { return currentName_; }
    /// How many scenes have been loaded so far.
    int loadCount() const { return loadCount_; }

    /// Has every picture whose name starts so loaded with the current scene. For pictures that scripts ask for by
    /// name in mid-step; those that the scene data holds are loaded anyway.
    void preload(std::string_view prefix);

    void loadRequested();

    /// Counts the changes to the pictures that the scene needs: each scene load, and each change within a scene.
    int pictureChanges() const { return loadCount_ + pictureChanges_; }
    /// What holds pictures has changed in a way that the count of holds can't show, such as a view put away.
    void picturesChanged() { ++pictureChanges_; }
    /// The pictures that the scene needs now: all that are held, less those held only by hidden views.
    std::vector<const PictureInfo*> picturesInUse() const;

private:
    SceneList list_;
    const SceneEntry* requested_ = nullptr;
    std::string currentName_;
    std::vector<std::shared_ptr<const PictureInfo>> preloaded_;
    int loadCount_ = 0;
    int pictureChanges_ = 0;
};

} // namespace engine
