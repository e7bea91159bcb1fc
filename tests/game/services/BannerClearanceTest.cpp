// The automatic player's eye for what a banner covers, against the real ad stage at the three screen shapes.

#include "autoplay/Clearance.h"
#include "game/services/AdsFixture.h"
#include "scenes/pieces/Buttons.h"

namespace support {
namespace {

using platform::BannerSlot;
using platform::CardKind;

class BannerClearance : public AdsTest {
protected:
    /// The game at that size, in a scene with a button at each height.
    void openAt(Vec2 size) {
        launch({.size = size});
        runUntil([this] { return facade().allAdsLoaded(); });
        world().tree.replaceScene([](Node& root) {
            Node& canvas = Canvas::create(root);
            for (const auto& [name, y] : {std::pair{"High", 600.F}, {"Middle", 0.F}, {"Low", -200.F}, {"Deep", -400.F}})
                scenes::addButton(canvas, {.name = name, .icon = "play", .at = {0, y}});
        });
        step();
    }
    void showBanner(void (AdsController::*show)(), BannerSlot slot) {
        (facade().*show)();
        runUntil([this, slot] { return stage().hasBanner(slot); });
    }
};

TEST_F(BannerClearance, NamesTheButtonsThatABannerLiesOverAtEachScreenShape) {
    using Names = std::vector<std::string>;
    struct Case {
        Vec2 size;
        Names underBigBanner;
        Names underBanner;
    };
    // The banners keep to the edges of the screen: a taller one leaves the low button clear of the big banner, and
    // the high one clear of the banner.
    for (const auto& [size, underBigBanner, underBanner] :
         {Case{{720, 1280}, {"Low", "Deep"}, {"High"}}, Case{{720, 1600}, {"Deep"}, {}},
          Case{{960, 1280}, {"Low", "Deep"}, {"High"}}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        openAt(size);

        showBanner(&AdsController::Thread_ShowBigBanner, BannerSlot::Bottom);
        EXPECT_THAT(autoplay::buttonsUnderBanners(), testing::UnorderedElementsAreArray(underBigBanner));
        EXPECT_THAT(autoplay::spotsUnderBanners({autoplay::point({0, -600}), at("Middle")}),
                    testing::ElementsAre(testing::HasSubstr("(0, -600)")));

        showBanner(&AdsController::Thread_ShowBanner, BannerSlot::Top);
        EXPECT_THAT(autoplay::buttonsUnderBanners(), testing::UnorderedElementsAreArray(underBanner));
    }
}

// What must only be seen is named when any of its pictures shows under a banner, though it takes no touches.
TEST_F(BannerClearance, NamesThePicturesToBeSeenThatShowUnderABanner) {
    openAt({720, 1280});
    Node& canvas = *findNode("High")->parent();
    for (const auto& [name, y] : {std::pair{"HighPicture", 560.F}, {"LowPicture", -300.F}}) {
        Node& picture = canvas.addChild(name, {0, y});
        scenes::addImage(picture, {.art = "ui/buttons/play"});
    }
    Node& offScreen = canvas.addChild("OffScreen", {900, -400});
    scenes::addImage(offScreen, {.art = "ui/buttons/play"});
    step();
    const std::vector<Spot> seen{at("HighPicture"), at("LowPicture"), at("OffScreen"), at("NotThere")};

    showBanner(&AdsController::Thread_ShowBigBanner, BannerSlot::Bottom);
    EXPECT_THAT(autoplay::picturesUnderBanners(seen), testing::ElementsAre("LowPicture"));
    showBanner(&AdsController::Thread_ShowBanner, BannerSlot::Top);
    EXPECT_THAT(autoplay::picturesUnderBanners(seen), testing::ElementsAre("HighPicture"));
}

TEST_F(BannerClearance, AFullScreenAdOrAButtonThatCannotBeReachedIsNoCover) {
    openAt({720, 1280});
    showBanner(&AdsController::Thread_ShowBigBanner, BannerSlot::Bottom);
    findNode("Deep")->get<Button>().setInteractable(false);
    EXPECT_THAT(autoplay::buttonsUnderBanners(), testing::ElementsAre("Low")) << "a button that takes no taps";

    facade().Thread_ShowInterstitial();
    runUntil([this] { return stage().card() == CardKind::Interstitial; });
    EXPECT_THAT(autoplay::buttonsUnderBanners(), testing::IsEmpty());
    EXPECT_THAT(autoplay::spotsUnderBanners({autoplay::point({0, -600})}), testing::IsEmpty());
}

} // namespace
} // namespace support
