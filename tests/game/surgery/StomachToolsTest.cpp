#include "fixtures/Fixtures.h"
#include "game/surgery/clinic/stomach/StomachClosing.h"
#include "game/surgery/clinic/stomach/StomachOpening.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace support {
namespace {

using namespace game::Kelvora;

/// The stomach with its tray serving one tool, and the view inside.
class StomachTools : public RealGame {
protected:
    template <class Tool>
    Tool& serve(const std::string& name) {
        open("Stomach");
        auto& views = the<SwitchScene>();
        views.CharaterScene->hide();
        views.ZoomScene->show();
        auto& tray = the<ToolsManager>();
        const auto isNamed = [&name](const Ref<Node>& tool) { return tool->name() == name; };
        tray.tool_no = static_cast<int>(std::ranges::find_if(tray.tools, isNamed) - tray.tools.begin());
        tray.FirstTool();
        run(1.5s);
        return the<Tool>();
    }

    void step() override {
        RealGame::step();
        for (const Audio::Voice& voice : world().audio.voices())
            if (voice.clip->name == "tools/pour") pours.insert(voice.id);
    }

    /// Every pour that has sounded.
    std::set<VoiceId> pours;
};

TEST_F(StomachTools, AClearedGermStaysClearedAndCountsOnceAndTheBeamGoesOffWithTheLaser) {
    auto& laser = serve<Stomach_Laser>("Laser");
    hand.press(*at("Laser").position());
    hand.moveTo(*at("Germ0").position());
    run(2.5s);
    EXPECT_EQ(laser.total_killed, 1);
    EXPECT_FALSE(getNode("Germ0").get<Collider>().isEnabled());
    run(1s);
    EXPECT_EQ(laser.total_killed, 1);
    EXPECT_FALSE(laser.beam->isEnabled());

    hand.moveTo(*at("Germ1").position());
    run(1s);
    hand.moveTo({-300, -200});
    run(0.3s);
    EXPECT_FALSE(laser.beam->isEnabled());
    EXPECT_EQ(laser.total_killed, 1);
    hand.lift();
}

TEST_F(StomachTools, GlueDrawnFastAlongTheWoundPoursOnRatherThanBuzzing) {
    auto& glue = serve<Stomach_Glue>("Glue");
    hand.press(*at("Glue").position());
    hand.moveTo(*at("Glue0").position());
    // Down the first line, a spot in every frame: one pour that goes on, not one started again for every spot.
    constexpr int kFirstLine = 7;
    hand.speed = 1e5F;
    for (int spot = 1; spot < kFirstLine; ++spot) hand.moveTo(*at(fmt::format("Glue{}", spot)).position());
    hand.lift();
    EXPECT_EQ(glue.total_glued, kFirstLine);
    EXPECT_EQ(pours.size(), 1U);
}

} // namespace
} // namespace support
