/*
 * Runs the engine's systems in a fixed order each frame and passes outside events on to them. The
 * constructor registers the world in a file-wide pointer, through which scripts and components
 * reach it by world(). Being in the background and being covered by a system view are kept apart
 * but act as one pause, and changePause() tells the rest of the engine when that pause flips.
 */
#include "engine/World.h"

#include "engine/core/Log.h"
#include "engine/draw/Canvas.h"
#include "engine/script/Script.h"

namespace engine {
namespace {

World* current = nullptr;

} // namespace

// A World must exist when this is called, since the pointer is null before and after its life.
World& world() { return *current; }

World::World(Host outside, SceneList sceneList, std::uint32_t seed)
    : host(outside), chance(seed), scenes(std::move(sceneList)) {
    if (current) throw std::logic_error("only one world can run at a time");
    // Set after the members are built, so their constructors can't use world() yet.
    current = this;
}

World::~World() {
    try {
        // The tree goes while the pointer and the audio still work, because components such as
        // AudioSource reach both. An error that escaped a destructor would end the process, so a
        // SceneError is logged instead.
        tree.clear();
    } catch (const SceneError& error) {
        log::error("{}", error.what());
    }
    audio.stopAll();
    current = nullptr;
}

template <class Hook>
void World::broadcast(Hook hook) {
    for (Script* script : tree.liveScripts()) script->deliver([&] { hook(*script); });
}

void World::step(Seconds frameTime) {
    Overlay& overlay = host.services.overlay;
    overlay.advance(frameTime);
    // A view that comes up over the game sends it to the background only once this frame has run, so that the news
    // posted before the view came up is heard before the pause.
    const bool covered = overlay.coversApp();
    // This must come before the pause check, or a world paused by a view would return early for
    // good.
    if (!covered) setCovered(false);
    if (isAppPaused()) return;
    clock.advance(frameTime);
    audio.advance(frameTime);

    // Scripts are started before input and onFrame() reach them.
    for (Script* script : tree.liveScripts()) script->ensureStarted();
    pointer.deliverEvents();
    if (!clock.isFrozen()) triggers.detect(tree.liveColliders());
    broadcast([](Script& script) { script.onFrame(); });
    scheduler.runDue();
    tweens.advance(clock);
    broadcast([](Script& script) { script.onAnimate(); });
    scheduler.runEndOfFrame();
    keys.endFrame();
    tree.settle();
    scenes.loadRequested();
    if (covered) setCovered(true);
}

void World::touch(const PointerEvent& event) {
    if (host.services.overlay.takePointer(event, view)) return;
    if (!isAppPaused()) pointer.push(event);
}

void World::setCameraSize(float size) {
    view.cameraSize = size;
    Canvas::fitAll(tree.root());
}

void World::setAppPaused(bool paused) {
    changePause([&] { inBackground_ = paused; });
}

void World::setCovered(bool covered) {
    changePause([&] { covered_ = covered; });
}

// Listeners hear only of a change in the combined state. If the player leaves while a view is up,
// the world was paused and stays paused, so nothing is sent; it resumes once both flags are false.
void World::changePause(const std::function<void()>& change) {
    const bool wasPaused = isAppPaused();
    change();
    const bool paused = isAppPaused();
    if (paused == wasPaused) return;
    if (paused) pointer.cancel();
    audio.setSuspended(paused);
    broadcast([paused](Script& script) { script.onAppPause(paused); });
}

void World::announceQuit() {
    broadcast([](Script& script) { script.onAppQuit(); });
}

Node* findNode(std::string_view name) {
    return world().tree.root().firstShown([name](const Node& node) { return node.name() == name; });
}

Node& getNode(std::string_view name) {
    if (Node* found = findNode(name)) return *found;
    throw SceneError(fmt::format("there is no active node named '{}'", name));
}

} // namespace engine
