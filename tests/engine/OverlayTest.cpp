/*
 * Checks how a full-screen view of the system and the player's own trip to the background together
 * decide what a script hears about pauses. The fixture hands its world a switchable overlay and
 * loads one scene, whose script records frames, presses and pause calls. The tests flip the
 * overlay's flag, step the world and compare the record. The flag is a plain field, so a flip
 * tells only once the world next asks.
 */
#include "support/Launch.h"

#include <gtest/gtest.h>

namespace support {
namespace {

/// A full-screen view of the system that comes and goes as the test says.
struct Covering : Overlay {
    bool up = false;
    int advanced = 0;

    void advance(Seconds /*time*/) override { ++advanced; }
    bool takePointer(const PointerEvent& /*event*/, const View& /*view*/) override { return up; }
    bool coversApp() const override { return up; }
};

/// Notes what reaches a script.
struct Witness : Script {
    std::vector<bool> pauses;
    int frames = 0;
    int presses = 0;

    void press() { ++presses; }
    void onFrame() override { ++frames; }
    void onAppPause(bool paused) override { pauses.push_back(paused); }
};

class OverlayTest : public testing::Test {
protected:
    // Loading has to stay in the body: build() sets witness, whose nullptr initialiser runs after
    // that of world_ and would wipe the pointer out.
    OverlayTest() : world_(host(), {{0, "Test", [this](Node& root) { build(root); }}}, 1) {
        world_.scenes.load("Test");
        world_.scenes.loadRequested();
    }

    Host host() {
        Host host = outside.host();
        return {host.catalog, host.preferences, host.mixer, host.links, host.analytics, services_};
    }

    void build(Node& root) {
        witness = &root.add<Witness>();
        Node& canvas = Canvas::create(root);
        auto& area = canvas.addChild("Area").add<Image>();
        area.size = kCanvasSize;
        area.acceptsTouches = true;
        area.node().add<TouchEvents>().pressed.add(*witness, &Witness::press);
    }

    // Costs two frames, one for each event, which the counts of frames and of overlay advances
    // below include.
    void press() {
        world_.touch({PointerEvent::Kind::Down, 0, world_.view.canvasToScreen({0, 0})});
        world_.step();
        world_.touch({PointerEvent::Kind::Up, 0, world_.view.canvasToScreen({0, 0})});
        world_.step();
    }

    // The order of these members matters: services_ is built from outside and overlay, and world_
    // from services_ through host().
    Outside outside;
    Covering overlay;
    Services services_{outside.device, overlay, outside.ads.first, outside.ads.second, outside, outside.web};
    World world_;
    Witness* witness = nullptr;
};

TEST_F(OverlayTest, AViewOverTheGameSendsItToTheBackgroundAfterItsFrameAndTakesTheFinger) {
    world_.step();
    overlay.up = true;
    world_.step();
    // The frame in which the view came up still ran, so that what was posted before it is heard first.
    EXPECT_EQ(witness->frames, 2);
    EXPECT_EQ(witness->pauses, std::vector<bool>{true});

    press();
    // Five steps so far: one before the view came up, one as it did, two in press() and this one.
    world_.step();
    EXPECT_EQ(witness->frames, 2);
    EXPECT_EQ(witness->presses, 0);
    EXPECT_EQ(overlay.advanced, 5) << "the view's own time goes on";

    overlay.up = false;
    world_.step();
    EXPECT_EQ(witness->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(witness->frames, 3);
    press();
    EXPECT_EQ(witness->presses, 1);
}

TEST_F(OverlayTest, ThePlayersOwnTripToTheBackgroundOutlastsAView) {
    world_.setAppPaused(true);
    overlay.up = true;
    world_.step();
    overlay.up = false;
    world_.step();
    EXPECT_TRUE(world_.isAppPaused());
    world_.setAppPaused(false);
    // One true and one false: the view came and went between them and added no entry of its own.
    EXPECT_EQ(witness->pauses, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace support
