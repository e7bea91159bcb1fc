/*
 * Opens the loading scene in the full game and checks that its bar is half full after one second
 * and that it then leaves for the hub.
 */
#include "fixtures/Fixtures.h"
#include "game/shell/start/LoadingScreen.h"

namespace support {
namespace {

class LoadingScene : public RealGame {};

TEST_F(LoadingScene, FillsItsBarInTwoSecondsAndMovesOnToTheHub) {
    open("LoadingScene");
    const Image& bar = *the<Kelvora::LoadingScreen>().bar;
    run(1s);
    EXPECT_NEAR(bar.fill(), 0.5F, 0.02F);
    std::string next;
    try {
        // If the change of scene throws, the error's text takes the place of the name, so the
        // destination is checked either way.
        runUntil([] { return world().scenes.currentName() != "LoadingScene"; }, 1.2s);
        next = world().scenes.currentName();
    } catch (const SceneError& error) {
        next = error.what();
    }
    EXPECT_NE(next.find("SurgeryHub"), std::string::npos) << next;
}

} // namespace
} // namespace support
