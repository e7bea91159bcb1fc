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
    void serveTweezer() {
        open("Stomach");
        auto& views = the<SwitchScene>();
        views.CharaterScene->hide();
        views.ZoomScene->show();
        auto& tray = the<ToolsManager>();
        const auto isTweezer = [](const Ref<Node>& tool) { return tool->name() == "Tweezer"; };
        tray.tool_no = static_cast<int>(std::ranges::find_if(tray.tools, isTweezer) - tray.tools.begin()) - 1;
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
    EXPECT_FALSE(isArmed(getNode("Tweezer")));
    EXPECT_TRUE(shellGlow.isShown());
    EXPECT_FALSE(fishGlow.get<Visual>().isEnabled());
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
    EXPECT_TRUE(the<SwitchScene>().ZoomScene->isShown());
    EXPECT_FALSE(tray.wellDoneParticles->isPlaying());
}

} // namespace
} // namespace support
