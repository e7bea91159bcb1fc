/*
 * Checks the cross-promotion path from feed text to the picture on show. The first tests call the
 * feed reader and the link builder directly, on text built by two small helpers. The fixture then
 * runs the real game against a web that stores each callback, so a test picks when and in which
 * order feed and pictures arrive. An answered feed leads to a pick, the pick to a picture request,
 * and closing the panel to another pick. The last tests watch the promotion icon in a game without
 * that held web.
 */
#include "fixtures/Fixtures.h"
#include "game/services/CrossPromotion.h"
#include "game/services/PromoFeed.h"

namespace support {
namespace {

constexpr const char* kSelf = "org.kelvora.sunnyhospital";

std::string feedOf(const std::string& value, const std::string& links) {
    return "<Promo><Block><Bundles><App id=\"" + std::string(kSelf) + "\" value=\"" + value + "\"/></Bundles><Links>" +
           links + "</Links></Block></Promo>";
}

// Picture addresses are the id plus an index, so two pictures of org.kelvora.one end in
// org.kelvora.one0.png and org.kelvora.one1.png. With zero pictures the entry is still well formed
// but empty.
std::string app(const std::string& id, int pictures) {
    std::string data = "<Data id=\"" + id + "\">";
    for (int i = 0; i < pictures; ++i) data += "<Image value=\"http://127.0.0.1/" + id + std::to_string(i) + ".png\"/>";
    return data + "</Data>";
}

TEST(PromoFeed, ReadsWhatItCanAndNeverPromotesThisApp) {
    struct Case {
        const char* name;
        std::string xml;
        bool enabled;
        std::vector<std::string> apps;
    };
    // The tags are never closed: a reader that recursed once per level could run out of stack
    // here.
    std::string nested;
    for (int i = 0; i < 100000; ++i) nested += "<a>";
    // The switch and the list are judged apart: "True" counts like "true", a feed holding only
    // this app stays enabled with nothing to promote, and a feed that is off yields no apps though
    // it lists one. The broken case keeps 60 characters, which ends just after the app's id,
    // before its value can be read.
    const std::vector<Case> cases{
        {"on", feedOf("True", app("org.kelvora.other", 2) + app(kSelf, 1)), true, {"org.kelvora.other"}},
        {"off", feedOf("false", app("org.kelvora.other", 1)), false, {}},
        {"no other app", feedOf("true", app(kSelf, 1)), true, {}},
        {"not a boolean", feedOf("maybe", app("org.kelvora.other", 1)), false, {}},
        {"broken", feedOf("true", app("org.kelvora.other", 1)).substr(0, 60), false, {}},
        {"deeply nested", "<Promo><Block>" + nested, false, {}},
        {"not xml", "\x89PNG\r\n", false, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const PromoFeed feed = readPromoFeed(each.xml, kSelf);
        EXPECT_EQ(feed.enabled, each.enabled);
        std::vector<std::string> ids;
        for (const PromotedApp& promoted : feed.apps) ids.push_back(promoted.id);
        EXPECT_EQ(ids, each.apps);
    }
}

TEST(PromoFeed, StorePagesCarryTheAppIdPercentEncoded) {
    EXPECT_EQ(storePage("https://store.example.com/apps/", "org.kelvora.game"),
              "https://store.example.com/apps/org.kelvora.game");
    // The slash is encoded too, so an id containing ../ stays one path segment.
    EXPECT_EQ(storePage("https://store.example.com/apps/", "a b&c=d/../e"),
              "https://store.example.com/apps/a%20b%26c%3Dd%2F..%2Fe");
}

/// A web whose answers the test gives, in any order.
struct HeldWeb : WebRequests {
    std::vector<std::function<void(WebAnswer)>> feeds;
    std::vector<std::pair<std::string, std::function<void(WebPicture)>>> pictures;

    void fetch(const WebRequest& /*request*/, std::function<void(WebAnswer)> done) override {
        feeds.push_back(std::move(done));
    }
    void fetchPicture(const WebRequest& request, int /*mostPixels*/, std::function<void(WebPicture)> done) override {
        pictures.emplace_back(request.url, std::move(done));
    }
};

class PromotionTest : public RealGame {
protected:
    void SetUp() override {
        // Plugged in before the launch, so that the game's first feed request is already held.
        outside.web.plugged = &web;
        launch({.feed = "http://127.0.0.1:1/feed.xml"});
    }
    // The web is a member of this fixture and is destroyed before the base, so the pointer must be
    // cleared first.
    void TearDown() override { outside.web.plugged = nullptr; }

    static WebPicture picture(const std::string& name) {
        return {.picture = std::make_shared<PictureInfo>(PictureInfo{.name = name})};
    }

    HeldWeb web;
};

TEST_F(PromotionTest, ALatePictureOfAnEarlierPickNeverReplacesTheCurrentOne) {
    ASSERT_EQ(web.feeds.size(), 1U);
    web.feeds.front()({.body = feedOf("true", app("org.kelvora.one", 1))});
    run(0.1s);
    CrossPromotion& promotion = *CrossPromotion::_instance;
    EXPECT_TRUE(promotion.ISCROSSPROMO);
    EXPECT_EQ(promotion.promoLink, "https://store.example.com/apps/org.kelvora.one");
    ASSERT_EQ(web.pictures.size(), 1U);

    // The only app has a single picture, so both requests carry the same address and only their
    // order tells the picks apart.
    promotion.ClosePanel();
    ASSERT_EQ(web.pictures.size(), 2U);
    web.pictures[1].second(picture("current"));
    web.pictures[0].second(picture("late"));
    run(0.1s);
    EXPECT_TRUE(promotion.ISIMAGELOADED);
    EXPECT_EQ(promotion.imgSprite->picture.info()->name, "current");
    EXPECT_TRUE(promotion.ShowPanel());
}

TEST_F(PromotionTest, AnAppWithNoPictureGivesNoPick) {
    web.feeds.front()({.body = feedOf("true", app("org.kelvora.one", 0))});
    run(0.1s);
    EXPECT_TRUE(CrossPromotion::_instance->ISCROSSPROMO);
    EXPECT_TRUE(web.pictures.empty());
    EXPECT_FALSE(CrossPromotion::_instance->ShowPanel());
}

TEST_F(PromotionTest, PicksLeaveTheGamesChanceAsItWouldBeWithoutAFeed) {
    // The feed comes when the web answers, so drawing from the game's chance would make a seed play differently.
    const auto nextDraw = [this](bool answered) {
        launch({.feed = "http://127.0.0.1:1/feed.xml"});
        // The launch in SetUp left its own callback in the list; the last one belongs to the game
        // just launched.
        if (answered) web.feeds.back()({.body = feedOf("true", app("org.kelvora.one", 2) + app("org.kelvora.two", 2))});
        run(0.1s);
        if (answered) CrossPromotion::_instance->ClosePanel();
        return world().chance.below(0, 1 << 30);
    };
    const int withPicks = nextDraw(true);
    EXPECT_EQ(web.pictures.size(), 2U);
    EXPECT_EQ(withPicks, nextDraw(false));
}

TEST_F(RealGame, ThePromotionIconPulsesEverySixSecondsOfGameTime) {
    launch();
    Node& icon = getNode("PromotionIcon");
    // A pulse swells twice.
    const auto pulsesIn = [&](Seconds time) {
        int swells = 0;
        for (Seconds waited = 0s; waited < time; waited += kFrameTime) {
            // A swell is counted on the frame where the scale first passes 1.001, so one lasting
            // many frames counts once.
            const bool wasAtRest = icon.scale.x <= 1.001F;
            step();
            swells += wasAtRest && icon.scale.x > 1.001F ? 1 : 0;
        }
        return swells / 2;
    };
    EXPECT_EQ(pulsesIn(5.9s), 0);
    // Together with the 5.9 seconds before, this reaches 12.3, past the pulses due at 6 and 12.
    EXPECT_EQ(pulsesIn(6.4s), 2);
    world().clock.timeScale = 0;
    EXPECT_EQ(pulsesIn(12s), 0);
}

TEST_F(RealGame, ThePromotionIconOpensItsPageAndSaysSo) {
    launch();
    tap(at("PromotionIcon"));
    // Exactly one page may open, while other events may be logged beside the click.
    EXPECT_THAT(outside.openedLinks,
                testing::ElementsAre("https://store.example.com/apps/org.kelvora.sunnysurgery?hl=en"));
    EXPECT_THAT(outside.events, testing::Contains("LevelDesignEvents ButtonClick CrossPromo"));
}

} // namespace
} // namespace support
