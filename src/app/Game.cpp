/*
 * Sets up one run of the game and then carries it forward a step and a picture at a time. The
 * constructor resets process-wide state, fills in the addresses and loads the splash. After that,
 * step() moves the world on and draw() shows it, uploading pictures only when the set in use has
 * changed.
 */
#include "app/Game.h"

#include "app/BuildValues.h"
#include "engine/core/ProcessState.h"
#include "engine/draw/DrawOrder.h"
#include "game/shell/state/Addresses.h"

#include <random>

namespace app {

Game::Game(engine::Host host, const Options& options)
    : world_(host, scenes::sceneList(options.variants), options.seed ? *options.seed : std::random_device()()),
      sceneAfterSplash_(options.scene) {
    engine::ProcessState::resetAll();
    game::addresses() = {.storePage = build::kStorePage,
                         .ratePage = build::kRatePage,
                         .moreAppsPage = build::kMoreAppsPage,
                         .privacyPage = build::kPrivacyPage,
                         .feed = options.feed,
                         .appId = build::kAppId,
                         .storePagePrefix = build::kStorePagePrefix,
                         .promotedAppPage = build::kPromotedAppPage};
    if (options.size) world_.view.screenSize = *options.size;
    world_.scenes.load(scenes::kSplashIndex);
    // World::step() loads a requested scene only at the end of a frame, so without this the first
    // step would run without the splash.
    world_.scenes.loadRequested();
}

// The splash is load 1, so a count of 2 means it has given way. The jump is requested before the
// world steps, which lets the menu run that frame and be replaced at its end. The exchange empties
// the name, so this happens once.
void Game::step(engine::Seconds frameTime) {
    // The menu still gets its first frame, in which it starts the music.
    if (world_.scenes.loadCount() > 1 && !sceneAfterSplash_.empty())
        world_.scenes.load(std::exchange(sceneAfterSplash_, {}));
    world_.step(frameTime);
}

void Game::draw(engine::Renderer& renderer) {
    // Both counts only grow, so their sum moves whenever either does.
    const int changes = world_.scenes.pictureChanges() + world_.host.services.overlay.pictureChanges();
    if (std::exchange(preparedPictures_, changes) != changes) renderer.prepare(world_.scenes.picturesInUse());
    engine::drawTree(world_.tree, world_.view, renderer);
    // Drawn last, so that the system's views lie over the scene.
    world_.host.services.overlay.draw(renderer, world_.view);
}

} // namespace app
