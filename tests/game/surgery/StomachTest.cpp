/*
 * Checks three moments of the stomach operation: the glow on things to remove, the hands that show
 * rubbing, and the confetti after the opening. The fixture skips the steps before a tool by
 * switching to the inner view and setting tool_no, then lets ToolOut serve it.
 */
#include "fixtures/Fixtures.h"
#include "game/surgery/clinic/stomach/StomachClosing.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace support {
namespace {

using namespace game::Kelvora;

/// The stomach, with its tray serving the tweezer and the view inside, or from its opening.
class StomachOperation : public RealGame {
protected:
    void serveTweezer() { serve("Tweezer"); }

    void serve(const std::string& name) {
        open("Stomach");
        auto& views = the<SwitchScene>();
        views.CharaterScene->hide();
        views.ZoomScene->show();
        auto& tray = the<ToolsManager>();
        const auto isServed = [&name](const Ref<Node>& tool) { return tool->name() == name; };
        // ToolOut serves the tool after tool_no, hence the minus one: a tool at index 3 needs
        // tool_no 2. The name must be in the tray, as a failed search would give the last index.
        tray.tool_no = static_cast<int>(std::ranges::find_if(tray.tools, isServed) - tray.tools.begin()) - 1;
        tray.ToolOut();
        run(3s);
    }
};

TEST_F(StomachOperation, TheSecondThingGlowsOnceTheFirstIsInTheDishThoughTheTweezerStaysInHand) {
    serveTweezer();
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
    // Still unarmed means the tweezer has not gone home, so the shell's glow does not depend on
    // its return.
    EXPECT_FALSE(isArmed(getNode("Tweezer")));
    EXPECT_TRUE(shellGlow.isShown());
    EXPECT_FALSE(fishGlow.get<Visual>().isEnabled());
}

TEST_F(StomachOperation, HandsRubOverTheMudWhileTheCottonIsHeldAndGoWithEachCleanSpot) {
    serve("Cotton");
    Node& rub = getNode("Dirt0RubAnchor").child(0).child(0);
    EXPECT_FALSE(rub.isShown());
    hand.press(*at("Cotton").position());
    run(0.2s);
    EXPECT_TRUE(rub.isShown());
    const Vec2 mud = *at("Dirt0").position();
    for (int pass = 0; pass < 8; ++pass) {
        // Swings 120 units to either side of the mud, so each pass after the first crosses the
        // whole spot.
        hand.moveTo(mud + Vec2(pass % 2 == 0 ? -120.F : 120.F, 0));
        run(0.1s);
    }
    run(1s);
    EXPECT_FALSE(getNode("Dirt0").get<Collider>().isEnabled());
    // The hands fade out once the spot is clean, while the cotton is still held; the node itself
    // is hidden after the release.
    EXPECT_LT(rub.child(0).get<Visual>().colour.a, 0.05F);
    hand.lift();
    run(1s);
    EXPECT_FALSE(rub.isShown());
}

TEST_F(StomachOperation, TheConfettiForTheOpenedTummyEndsWithItsView) {
    open("Stomach");
    auto& tray = the<ToolsManager>();
    tray.tool_no = 0;
    tray.ToolOut();
    run(3s);
    drag(at("Forceps"), at("ForcepColl_right"));
    run(2s);
    drag(at("Forceps"), at("ForcepColl_left"));
    run(1.5s);
    ASSERT_TRUE(tray.wellDoneParticles->isPlaying());
    run(1.5s);
    // The inner view is still there, so the confetti was stopped, not merely hidden with its
    // parent.
    EXPECT_TRUE(the<SwitchScene>().ZoomScene->isShown());
    EXPECT_FALSE(tray.wellDoneParticles->isPlaying());
}

} // namespace
} // namespace support
