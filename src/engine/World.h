#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Chance.h"
#include "engine/core/View.h"
#include "engine/host/Host.h"
#include "engine/input/Keys.h"
#include "engine/input/Pointer.h"
#include "engine/input/Triggers.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scenes.h"
#include "engine/script/Scheduler.h"
#include "engine/tween/Tweens.h"

namespace engine {

/// The running game: the engine's systems, and the order in which they act in a frame.
/// There is one at a time, which scripts reach through `world()`.
class World {
public:
    World(Host outside, SceneList sceneList, std::uint32_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    const Host host;
    Clock clock;
    Chance chance;
    View view;
    Audio audio{host.mixer};
    Scheduler scheduler{clock};
    Tweens tweens;
    SceneTree tree;
    Scenes scenes;
    Pointer pointer{tree, view};
    Keys keys;
    Triggers triggers;

    void step(Seconds frameTime = kFrameTime);

    /// Zooms the sprites; canvases keep filling the screen. Every scene starts at the default size.
    void setCameraSize(float size);

    /// A finger's event from outside. The system's views over the game see it first; in the background it is lost.
    void touch(const PointerEvent& event);

    /// In the background the world stands still and is silent. A full-screen view of the system over the game also
    /// sends it there, while the view is up.
    void setAppPaused(bool paused);
    bool isAppPaused() const { return inBackground_ || covered_; }
    /// Sent there by the player, not by a view over the game.
    bool isInBackground() const { return inBackground_; }

    void requestQuit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }
    /// Tells the scripts that the app is about to end.
    void announceQuit();

private:
    template <class Hook>
    void broadcast(Hook hook);

    void changePause(const std::function<void()>& change);
    void setCovered(bool covered);

    bool inBackground_ = false;
    bool covered_ = false;
    bool quitRequested_ = false;
};

World& world();

inline Preferences& preferences() { return world().host.preferences; }
/// This frame's length in game time, in seconds.
inline float frameTime() { return world().clock.delta(); }

/// The first active node of that name, if there is one.
Node* findNode(std::string_view name);
/// The same, where the scene data must have provided one.
Node& getNode(std::string_view name);

/// The first component of that type on an active node, if there is one.
template <class T>
T* findComponent() {
    T* found = nullptr;
    world().tree.root().firstShown([&found](const Node& node) { return (found = node.find<T>()) != nullptr; });
    return found;
}

} // namespace engine
