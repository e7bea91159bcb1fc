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

    /// The forceps, on the closed tummy.
    ToolsManager& bringForceps() {
        open("Stomach");
        auto& tray = the<ToolsManager>();
        tray.tool_no = 1;
        tray.FirstTool();
        run(1.5s);
        return tray;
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

TEST_F(StomachTools, TheSecondThingGlowsOnceTheFirstIsInTheDishThoughTheTweezerStaysInHand) {
    serve<Stomach_Tweezer>("Tweezer");
    Node& fishGlow = getNode("fish").child(0);
    Node& shellGlow = getNode("shell").child(0);
    EXPECT_TRUE(fishGlow.isShown());
    EXPECT_TRUE(shellGlow.isShown());

    drag(at("Tweezer"), at("fish"));
    run(0.6s);
    // The dish has come for the fish: nothing else glows until it lies there.
    EXPECT_FALSE(shellGlow.isShown());
    hand.press(*at("fish_tweezer").position());
    hand.moveTo(*at("HandTray").position());
    hand.lift();
    run(1.5s);
    EXPECT_FALSE(isArmed(getNode("Tweezer")));
    EXPECT_TRUE(shellGlow.isShown());
    EXPECT_FALSE(fishGlow.get<Visual>().isEnabled());
}

TEST_F(StomachTools, HandsRubOverTheMudWhileTheCottonIsHeldAndGoWithEachCleanSpot) {
    serve<Stomach_Cotton>("Cotton");
    Node& rub = getNode("Dirt0RubAnchor").child(0).child(0);
    EXPECT_FALSE(rub.isShown());
    hand.press(*at("Cotton").position());
    run(0.2s);
    EXPECT_TRUE(rub.isShown());
    const Vec2 mud = *at("Dirt0").position();
    for (int pass = 0; pass < 8; ++pass) {
        hand.moveTo(mud + Vec2(pass % 2 == 0 ? -120.F : 120.F, 0));
        run(0.1s);
    }
    run(1s);
    EXPECT_FALSE(getNode("Dirt0").get<Collider>().isEnabled());
    EXPECT_LT(rub.child(0).get<Visual>().colour.a, 0.05F);
    hand.lift();
    run(1s);
    EXPECT_FALSE(rub.isShown());
}

/// Whether the ring that marks a target while its tool is in the hand is seen: the hint that the drag shows, and
/// its ring, which stays away once the target is done.
bool marked(const std::string& target) {
    const Node& mark = getNode(target + "HeldAnchor").child(0).child(0);
    return mark.isShown() && mark.child(0).isShown();
}

TEST_F(StomachTools, ATargetIsMarkedWhileItsToolIsInTheHandAndNoLongerOnceItIsDone) {
    for (const auto& [tool, target] :
         {std::pair{"Knife", "Line0"}, {"Laser", "Germ1"}, {"Tweezer", "shell"}, {"Sucker", "SuckerCollider"}}) {
        serve<ToolsManager>(tool);
        EXPECT_FALSE(marked(target)) << tool;
        hand.press(*at(tool).position());
        run(0.2s);
        EXPECT_TRUE(marked(target)) << tool;
        hand.lift();
        run(0.5s);
        EXPECT_FALSE(marked(target)) << tool;
    }
    // The sucker stays parked, and its drag leaves the marks to the step: the mark goes with the puddle's box.
    drag(at("Sucker"), at("SuckerCollider"));
    run(0.2s);
    EXPECT_FALSE(marked("SuckerCollider"));
}

TEST_F(StomachTools, TheForcepsMarkTheSecondSpotOnlyOnceTheFirstHalfHolds) {
    bringForceps();
    drag(at("Forceps"), at("ForcepColl_right"));
    run(0.5s);
    EXPECT_FALSE(marked("ForcepColl_right"));
    hand.press(*at("Forceps").position());
    run(0.2s);
    EXPECT_FALSE(marked("ForcepColl_right"));
    EXPECT_TRUE(marked("ForcepColl_left"));
    hand.moveTo(*at("ForcepColl_left").position());
    hand.lift();
    run(0.5s);
    EXPECT_FALSE(marked("ForcepColl_left"));
}

TEST_F(StomachTools, TheConfettiForTheOpenedTummyEndsWithItsView) {
    auto& tray = bringForceps();
    drag(at("Forceps"), at("ForcepColl_right"));
    run(2s);
    drag(at("Forceps"), at("ForcepColl_left"));
    run(1.5s);
    ASSERT_TRUE(tray.wellDoneParticles->isPlaying());
    run(1.5s);
    EXPECT_TRUE(the<SwitchScene>().ZoomScene->isShown());
    EXPECT_FALSE(tray.wellDoneParticles->isPlaying());
}

} // namespace
} // namespace support
