/*
 * Builds the two opening scenes, which share the same picture and title, both sound controllers
 * and the services. They differ only in the SplashManager, added last so that the sounds and
 * services are in place before it.
 */
#include "game/shell/start/SplashManager.h"
#include "scenes/services/Services.h"
#include "scenes/shell/ShellScenes.h"
#include "scenes/shell/SoundBanks.h"
#include "scenes/shell/Title.h"

namespace scenes {
namespace {

void addSplash(Node& root) {
    Node& canvas = Canvas::create(root);
    addImage(canvas, {.art = "rooms/outside/front"});
    addTitle(canvas, {0, 370});

    addWardSounds(root);
    addSurgerySounds(root);
    addServices(root);
}

} // namespace

void buildWardSplash(Node& root) {
    addSplash(root);
    root.addChild("Splash").add<game::SplashManager>();
}

void buildSurgerySplash(Node& root) {
    addSplash(root);
    root.addChild("Splash").add<Kelvora::SplashManager>();
}

} // namespace scenes
