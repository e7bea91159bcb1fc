#include "app/MainLoop.h"

#include "app/BuildValues.h"
#include "app/Game.h"
#include "app/SystemServices.h"
#include "platform/Browser.h"
#include "platform/Speakers.h"
#include "platform/Window.h"
#include "platform/files/AssetFolder.h"
#include "platform/files/PreferenceFile.h"
#include "platform/services/AnalyticsFile.h"

#include <future>
#include <thread>

namespace app {
namespace {

using namespace engine;
using WallClock = std::chrono::steady_clock;

/// After a stall the game slows down for a moment instead of racing to catch up.
constexpr int kMostStepsAtOnce = 4;
/// A frame that comes a little early still gets its step, or a 60 Hz display would see none and then two.
constexpr Seconds kEarlyFrame = 2ms;

struct EventHandler {
    World& world;
    platform::PreferenceFile& saved;

    void operator()(const PointerEvent& event) const { world.touch(event); }
    void operator()(platform::KeyPressed key) const { world.keys.press(key.letter); }
    void operator()(platform::FocusLost /*lost*/) const { world.pointer.cancel(); }
    void operator()(platform::QuitAsked /*asked*/) const { world.requestQuit(); }
    void operator()(platform::PauseChanged change) const {
        world.setAppPaused(change.paused);
        saved.save();
    }
};

/// Says how many steps are due, sleeping until there is one; so it also paces a display that has no vsync.
class Pacer {
public:
    int waitForSteps() {
        std::this_thread::sleep_for(kFrameTime - kEarlyFrame - owed_ - (WallClock::now() - last_));
        const auto now = WallClock::now();
        owed_ = std::min<Seconds>(owed_ + (now - std::exchange(last_, now)), kFrameTime * kMostStepsAtOnce);
        const int steps = std::max(1, static_cast<int>((owed_ + kEarlyFrame) / kFrameTime));
        owed_ -= kFrameTime * steps;
        return steps;
    }

private:
    WallClock::time_point last_ = WallClock::now();
    Seconds owed_ = kFrameTime;
};

} // namespace

void runInWindow(const Options& options) {
    // The catalog is read while the window opens, which takes several times as long.
    std::future<Catalog> reading = std::async(std::launch::async, [] { return platform::loadCatalog(); });
    platform::Window window({.title = build::kTitle, .size = options.size, .fullscreen = options.fullscreen},
                            platform::assetFolder());
    const Catalog catalog = reading.get();
    const auto speakers = platform::openSpeakers();
    const std::filesystem::path data =
        options.dataDir.empty() ? platform::defaultDataFolder(build::kAppId) : std::filesystem::path(options.dataDir);
    platform::PreferenceFile saved(data);
    platform::Browser browser;
    platform::AnalyticsFile analytics(data);
    SystemServices system(catalog, data, options.offline);

    Game game({catalog, saved.preferences(), *speakers, browser, analytics, system.services()}, options);
    World& world = game.world();
    window.startDrawing(catalog.pictures.inUse());
    for (Pacer pacer; !world.isQuitRequested();) {
        const int steps = pacer.waitForSteps();
        for (const auto& event : window.takeEvents()) std::visit(EventHandler{world, saved}, event);
        if (world.isInBackground()) continue;

        world.view.screenSize = window.size();
        for (int i = 0; i < steps; ++i) game.step();
        saved.saveSoon(kFrameTime * steps);
        game.draw(window.renderer());
        window.present();
    }
    world.announceQuit();
    saved.save();
}

} // namespace app
