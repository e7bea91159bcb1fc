// Time-up in a real level, with the ads online: the video, its minute, and the hunt going on.

#include "game/services/AdsFixture.h"
#include "game/shell/hud/countdown.h"

namespace support {
namespace {

using platform::CardKind;

class TimeUpInLevel : public AdsTest {};

TEST_F(TimeUpInLevel, TheVideoGivesTheGermHuntAMinuteAndThePlayerGoesOn) {
    open("GamePlay3", 4);
    runUntil([this] { return facade().allAdsLoaded(); });
    countdown::time = 0.5F;
    runUntil([] { return findNode("TimeUpPopup") != nullptr; });
    EXPECT_TRUE(at("HomeButton").isTouchable()) << "a way out without any video";

    tap(at("VideoButton"));
    runUntil([this] { return stage().card() == CardKind::Video; });
    runUntil([this] { return stage().wayOut(world().view).has_value(); }, 10s);
    closeAd();
    runUntil([] { return findNode("TimeUpPopup") == nullptr; });

    EXPECT_NEAR(countdown::time, 60, 0.5);
    EXPECT_EQ(world().clock.timeScale, 1);
    const float left = countdown::time;
    run(2s);
    EXPECT_NEAR(countdown::time, left - 2, 0.1) << "the clock runs again";
    EXPECT_EQ(world().scenes.currentName(), "GamePlay3");
}

} // namespace
} // namespace support
