// Every level and its popups, with the banners that they ask for up, at the three screen shapes: nothing that takes
// touches lies under a banner. The automatic player watches the steps of every level as it plays them; this goes
// through the popups that a level only shows when the player wants a break or the clock runs out.

#include "autoplay/Clearance.h"
#include "game/services/AdsFixture.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"
#include "game/shell/state/StaticVariables.h"
#include "game/surgery/frame/OperationEnd.h"
#include "game/surgery/frame/ToolsManager.h"
#include "game/surgery/frame/UiToolTray.h"

namespace support {
namespace {

class PopupsClearOfBanners : public AdsTest {
protected:
    /// Waits until the spot can be touched, closing any full-screen ad on the way as a player would.
    void reach(const Spot& spot) {
        for (int ads = 0; !spot.isTouchable(); ++ads) {
            ASSERT_LT(ads, 3) << "more full-screen ads than a popup asks for";
            runUntil([&] { return spot.isTouchable() || stage().wayOut(world().view); }, 10s);
            if (!spot.isTouchable()) closeAd();
        }
    }
    /// Lets the banners that were asked for come up, and the ads that follow them go.
    void settle() {
        run(1.5s);
        if (stage().wayOut(world().view)) closeAd();
        run(0.5s);
    }
    /// Taps `open` and, once `shows` has come up and the banners have settled, expects the buttons clear.
    void expectClearOnceOpen(const char* open, const char* shows, const std::string& moment) {
        tap(at(open));
        reach(at(shows));
        settle();
        expectClear(moment);
    }
    void expectClear(const std::string& moment) {
        EXPECT_THAT(stage().banners(world().view), testing::Not(testing::IsEmpty())) << moment << ", no banner is up";
        EXPECT_THAT(autoplay::buttonsUnderBanners(), testing::IsEmpty()) << moment;
    }
};

/// A popup of the level's own, or the buttons that drop down from a cog: the button that opens it, one that shows once
/// it is open, and the one that closes it.
struct Menu {
    const char* open;
    const char* shows;
    const char* close;
};
constexpr Menu kPause{"PauseButton", "ResumeButton", "ResumeButton"};
constexpr Menu kCog{"CogButton", "MusicButton", "CogButton"};
constexpr Menu kBloodDrawMenu{"SettingButton", "SoundButton", "SettingButton"};

struct Level {
    const char* scene;
    Menu menu;
    int patient = 4;
    bool firstVariant = true;
};

TEST_F(PopupsClearOfBanners, EveryLevelWithItsMenuAndTimeUpKeepsItsButtonsClear) {
    const std::array levels{
        Level{"CharacterDetail", kCog},
        Level{"GamePlay1", kPause},
        Level{"GamePlay2", kPause},
        Level{"WristGamePlay2", kPause, 4, false},
        Level{"GamePlay3", kPause},
        Level{"BloodTest3", kPause, 4, false},
        Level{"GamePlay4", kPause},
        Level{"FinalScreen", kCog},
        Level{"GamePlay1_BD", kBloodDrawMenu, 1},
        Level{"GamePlay2_BD", kBloodDrawMenu, 1},
        Level{"GamePlay3_BD", kBloodDrawMenu, 1},
        Level{"GamePlay4_BD", kBloodDrawMenu, 1},
        Level{"FinalScreen_BD", kBloodDrawMenu, 1},
        Level{"Eye", kPause},
        Level{"Asthma", kPause},
        Level{"Face", kPause},
        Level{"Knee", kPause},
        Level{"Ribcage", kPause},
        Level{"Stomach", kPause},
        Level{"BloodCount", kPause},
        Level{"Throat", kPause},
        // The operations' cog, beside the pause.
        Level{"Eye", kCog},
        Level{"Asthma", kCog},
        Level{"Face", kCog},
        Level{"Knee", kCog},
        Level{"Ribcage", kCog},
        Level{"Stomach", kCog},
        Level{"BloodCount", kCog},
        Level{"Throat", kCog},
    };
    for (const Vec2 size : {Vec2(720, 1280), Vec2(720, 1600), Vec2(960, 1280)}) {
        for (const auto& [scene, menu, patient, firstVariant] : levels) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", scene, size.x, size.y));
            launch({.size = size});
            StaticVariables::CharacterSelect = StaticVariables::CharacterSelectAsli = patient;
            StaticVariables::sceneTypeBool = firstVariant;
            world().scenes.load(scene);
            runToScene(scene);
            settle();
            expectClear("the level as it starts");

            tap(at(menu.open));
            reach(at(menu.shows));
            settle();
            expectClear("its menu open");
            tap(at(menu.close));
            runUntil([shows = menu.shows] { return !at(shows).isTouchable() && world().clock.timeScale == 1; });
            settle();
            expectClear("its menu closed");

            if (!findComponent<countdown>()) continue;
            countdown::time = 0.5F;
            reach(at("VideoButton"));
            settle();
            expectClear("time is up");
        }
    }
}

// The hub's buttons keep clear of either banner, should the big one ever come up there. Every patient has been seen,
// so the side bar is full, and the rate popup comes up over it.
TEST_F(PopupsClearOfBanners, TheHubWithAFullSideBarTheRatePopupAndACardKeepsClearOfEitherBanner) {
    using enum platform::BannerSlot;
    for (const Vec2 size : {Vec2(720, 1280), Vec2(720, 1600), Vec2(960, 1280)}) {
        for (const auto slot : {Top, Bottom}) {
            SCOPED_TRACE(fmt::format("{} banner at {}x{}", slot == Top ? "the" : "the big", size.x, size.y));
            launch({.size = size});
            Kelvora::MyUtils::SetBool(Kelvora::MyConstants::IS_PLAYED_ONCE, true);
            Kelvora::MyUtils::SetBool(Kelvora::MyConstants::ALL_GP_PLAYED, true);
            world().scenes.load("SurgeryHub");
            runToScene("SurgeryHub");
            if (slot == Bottom) facade().Thread_ShowBigBanner();
            runUntil([this, slot] { return stage().hasBanner(slot); });
            reach(at("Replay7"));
            reach(at("LaterButton"));
            settle();
            expectClear("the side bar and the rate popup");

            tap(at("LaterButton"));
            // It slides away past the big banner, and out of sight.
            settle();
            expectClear("the side bar");
            expectClearOnceOpen("CogButton", "MusicButton", "the cog open");
            tap(at("CogButton"));
            settle();
            runUntil([] { return findNode("Strecher")->scale.x > 0.9F; }, 90s);
            expectClearOnceOpen("Strecher", "PlayCard", "a patient's card");
        }
    }
}

// The menu's way into the hub and every operation's done button ask for the banner: the big banner of the loading
// break or of the well-done panel would hide the ambulance's arrival. The done button is pressed once the panel's ads
// have come, and as soon as it can be, before the panel has asked for all of them.
class WaysIntoTheHub : public PopupsClearOfBanners {
protected:
    void takeTheMenusWay() {
        // Once it has risen into place.
        run(2s);
        reach(at("HubButton"));
        tap(at("HubButton"));
    }
    void finishAndPressDone(const char* operation, bool atOnce) {
        Kelvora::OperationRoute::cameFromHub = true;
        world().scenes.load(operation);
        runToScene(operation);
        run(0.1s);
        if (auto* canvasTray = findComponent<Kelvora::UiToolTray>())
            canvasTray->GameplayEnd();
        else
            Kelvora::ToolsManager::instance->GameplayEnd();
        if (atOnce) {
            runUntil([] { return findNode("WellDonePanel") != nullptr; });
            run(kPanelUp);
        } else {
            reach(at("NextButton"));
            settle();
            ASSERT_TRUE(stage().hasBanner(platform::BannerSlot::Bottom)) << "the well-done panel's big banner";
        }
        tap(at("NextButton"));
    }
    /// Into the hub, closing the full-screen ads of the way.
    void arrive() {
        for (int ads = 0; world().scenes.currentName() != "SurgeryHub"; ++ads) {
            ASSERT_LT(ads, 3);
            runUntil([this] { return world().scenes.currentName() == "SurgeryHub" || stage().wayOut(world().view); },
                     20s);
            if (stage().wayOut(world().view)) closeAd();
        }
        settle();
    }

private:
    static constexpr Seconds kPanelUp = 0.85s;
};

TEST_F(WaysIntoTheHub, EveryWayIntoTheHubLeavesOnlyTheBanner) {
    using enum platform::BannerSlot;
    for (const char* from :
         {"MainMenu", "Eye", "Asthma", "Stomach", "BloodCount", "Throat", "Face", "Knee", "Ribcage"}) {
        for (const bool atOnce : {false, true}) {
            const bool fromMenu = std::string(from) == "MainMenu";
            if (fromMenu && atOnce) continue;
            SCOPED_TRACE(fmt::format("{}{}", from, atOnce ? ", done at once" : ""));
            launch();
            if (fromMenu)
                takeTheMenusWay();
            else
                finishAndPressDone(from, atOnce);
            arrive();
            EXPECT_TRUE(stage().hasBanner(Top));
            EXPECT_FALSE(stage().hasBanner(Bottom));
        }
    }
}

} // namespace
} // namespace support
