/*
 * Jumps to the laser step of the stomach operation and holds the beam over germs, checking the
 * count of cleared ones and when the beam is on.
 */
#include "fixtures/Fixtures.h"
#include "game/surgery/clinic/stomach/StomachOpening.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace support {
namespace {

using namespace game::Kelvora;

/// The stomach with its tray serving the laser, and the view inside.
class StomachLaser : public RealGame {
protected:
    Stomach_Laser& serveLaser() {
        open("Stomach");
        auto& views = the<SwitchScene>();
        views.CharaterScene->hide();
        views.ZoomScene->show();
        auto& tray = the<ToolsManager>();
        // Set before FirstTool, which then serves the laser instead of the tray's opening tool.
        tray.tool_no = 4;
        tray.FirstTool();
        run(1.5s);
        return the<Stomach_Laser>();
    }
};

TEST_F(StomachLaser, AClearedGermStaysClearedAndCountsOnceAndTheBeamGoesOffWithTheLaser) {
    Stomach_Laser& laser = serveLaser();
    hand.press(*at("Laser").position());
    hand.moveTo(*at("Germ0").position());
    run(2.5s);
    EXPECT_EQ(laser.total_killed, 1);
    EXPECT_FALSE(getNode("Germ0").get<Collider>().isEnabled());
    // Staying on the cleared germ for another second must not count it again.
    run(1s);
    EXPECT_EQ(laser.total_killed, 1);
    EXPECT_FALSE(laser.beam->isEnabled());

    hand.moveTo(*at("Germ1").position());
    // One second is too short to clear this germ, so the count stays at 1.
    run(1s);
    hand.moveTo({-300, -200});
    run(0.3s);
    EXPECT_FALSE(laser.beam->isEnabled());
    EXPECT_EQ(laser.total_killed, 1);
    hand.lift();
}

} // namespace
} // namespace support
