#pragma once

#include "fixtures/Fixtures.h"
#include "game/services/AdsController.h"
#include "game/services/PrimaryNetworkAds.h"
#include "game/services/SecondaryNetwork.h"

namespace support {

/// The real game with its two local networks online, answering at once from their own threads.
class AdsTest : public RealGame {
protected:
    AdsTest() { outside.device.online = true; }

    platform::AdStage& stage() { return outside.ads.stage; }
    platform::LocalFirstNetwork& first() { return outside.ads.first; }
    platform::LocalSecondNetwork& second() { return outside.ads.second; }
    AdsController& facade() { return *AdsController::Instance; }
    PrimaryNetworkAds& primary() { return *facade().primaryNetwork; }

    /// Starts the game and leaves it at its first frame, the consent question perhaps open.
    void boot() {
        game.reset();
        game.emplace(outside.host(), app::Options{.seed = 1});
        step();
    }
    /// Launches, and waits until the preload has filled both networks.
    void launchWithAds() {
        launch();
        runUntil([this] { return facade().allAdsLoaded() && primary().appOpenAd; });
    }
    bool isCovered() { return world().isAppPaused(); }
    /// Taps the close button of the ad on top, which skips a video that is still playing.
    void closeAd() {
        hand.tap(*stage().cardButton(world().view));
        runUntil([this] { return !isCovered(); });
    }
};

} // namespace support
