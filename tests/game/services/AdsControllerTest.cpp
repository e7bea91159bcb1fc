/*
 * Runs the game against two scripted ad networks and checks what reaches the screen, how often
 * each unit is loaded, and what becomes of the level clock, the consent answer and the reminder.
 * Requests go mostly through the facade, which turns to one network and may fall back on the
 * other; the stage then tells which banner or full-screen card is up. Failures, the online state
 * and the consent question are set on the outside world, before launch where they are to affect
 * the first loads. Loads are mostly compared with a count taken earlier, since starting the game
 * already makes some.
 */
#include "game/services/AdsFixture.h"
#include "game/services/ConsentScript.h"
#include "game/services/LOcalNotification.h"
#include "scenes/pieces/Hud.h"

#include <mutex>

namespace support {
namespace {

using platform::BannerSlot;
using platform::CardKind;
using Fail = platform::Failures::Kind;

TEST_F(AdsTest, RequestsBeforeConsentWaitAndRunInOrderOnceItIsAnswered) {
    // Set before booting, because the question comes up during the start.
    asksConsent = true;
    boot();
    EXPECT_TRUE(findNode("ConsentDialog"));
    // Game time stands still while the question is open, which also keeps the splash scene from
    // moving on in the three seconds below.
    EXPECT_EQ(world().clock.timeScale, 0);
    facade().Thread_ShowBanner();
    facade().Thread_ShowBigBanner();
    run(3s);
    // The requests made so far have not even started the first network.
    EXPECT_FALSE(first().isInitialized());
    EXPECT_EQ(world().scenes.currentName(), "Splash");

    tap(at("ConsentYes"));
    runUntil([this] { return stage().hasBanner(BannerSlot::Bottom); });
    EXPECT_FALSE(stage().hasBanner(BannerSlot::Top)) << "showing the big banner hides the small one";
    EXPECT_TRUE(first().settings().personalised);
    EXPECT_TRUE(second().isPersonalised());
    EXPECT_EQ(second().gameId(), "4207316");
    runToScene("MainMenu");

    // The second start finds the stored answer, so there is no question and time runs from the
    // beginning.
    boot();
    EXPECT_FALSE(findNode("ConsentDialog"));
    EXPECT_EQ(world().clock.timeScale, 1);
}

TEST_F(AdsTest, EachAnswerIsStoredAndHandedToBothNetworks) {
    // `asksAgain` is about the next start of the game, `consented` is what both networks must be
    // told.
    struct Case {
        const char* button;
        bool asksAgain;
        bool consented;
    };
    // Reading the privacy page is no answer: the question comes again.
    for (const Case& answer : {Case{"ConsentYes", false, true}, Case{"ConsentNo", false, false},
                               Case{"ConsentLater", true, false}, Case{"ConsentPrivacy", true, false}}) {
        SCOPED_TRACE(answer.button);
        // Stored preferences are emptied for each answer, or the one before could keep the
        // question from being asked.
        outside.preferences = {};
        outside.openedLinks.clear();
        asksConsent = true;
        boot();
        tap(at(answer.button));
        run(2s);
        const bool stillOpen = findNode("ConsentDialog") != nullptr;
        // The privacy button opens a link and leaves the dialog up. That case is then closed with
        // the later button, which is why its row expects no consent and a new question.
        EXPECT_EQ(stillOpen, std::string(answer.button) == "ConsentPrivacy");
        EXPECT_EQ(outside.openedLinks.size(), stillOpen ? 1U : 0U);
        if (stillOpen) {
            EXPECT_EQ(world().clock.timeScale, 0);
            tap(at("ConsentLater"));
        }
        // The first network's component appears only after the answer, so its settings cannot be
        // read sooner.
        runUntil([] { return findComponent<PrimaryNetworkAds>() != nullptr; });
        EXPECT_EQ(first().settings().personalised, answer.consented);
        EXPECT_EQ(second().isPersonalised(), answer.consented);

        boot();
        EXPECT_EQ(findNode("ConsentDialog") != nullptr, answer.asksAgain);
    }
}

TEST_F(AdsTest, AWaterfallTriesEachUnitInTurnAndWaitsAfterTheThird) {
    launchWithAds();
    const auto ids = primary().bigBanner.ids;
    // Failures are set by unit id: the first two units fail and the third delivers the banner.
    first().failures.set(Fail::Load, ids[0]);
    first().failures.set(Fail::Load, ids[1]);
    primary().RequestBigBannerAd();
    runUntil([this] { return stage().hasBanner(BannerSlot::Bottom); });
    step();
    EXPECT_EQ(first().loadsOf(ids[0]) + first().loadsOf(ids[1]) + first().loadsOf(ids[2]), 3);
    // After a success the waterfall is back at its first unit, so the next request starts from the
    // top.
    EXPECT_EQ(primary().bigBanner.current, 0);

    first().failures.set(Fail::Load, "*");
    primary().RequestBigBannerAd();
    // Each unit had one load from the first round, so a second load of the third unit means that
    // the new round has got to its end.
    runUntil([&] { return first().loadsOf(ids[2]) == 2; });
    run(1s);
    // A second later the counts are still 2: after the third failure the waterfall does not go
    // straight round again.
    EXPECT_EQ(first().loadsOf(ids[0]), 2);
    EXPECT_EQ(first().loadsOf(ids[1]), 2);
    EXPECT_EQ(first().loadsOf(ids[2]), 2);
    EXPECT_EQ(primary().bigBanner.current, 0);
    EXPECT_FALSE(stage().hasBanner(BannerSlot::Bottom)) << "the new request took the old banner away";

    // With test ads on, all three tries go to the one test unit. Every load still fails, so it is
    // asked three times.
    primary().testAds = true;
    primary().RequestAndLoadRewardedAd();
    run(1s);
    EXPECT_EQ(first().loadsOf(first().testUnit(AdFormat::Rewarded)), 3);
}

TEST_F(AdsTest, TheRequestsThatNothingInTheGameMakesStillDoWhatTheySay) {
    launchWithAds();
    facade().Thread_HideBanner();
    runUntil([this] { return !stage().hasBanner(BannerSlot::Top); }, 1s);
    facade().Thread_RequestBanner();
    runUntil([this] { return stage().hasBanner(BannerSlot::Top); }, 1s);
    // Whatever its name says.
    facade().DestroyInterstitial();
    runUntil([this] { return !stage().hasBanner(BannerSlot::Top); }, 1s);

    const std::string unit = primary().rewarded.ids[0];
    // Returns how many loads come between 1.9 and 2.2 seconds after the call, having checked that
    // none came earlier. This pins the delay to about two seconds.
    const auto loadsLater = [&](bool loaded) {
        primary().rewardedAvaliable = loaded;
        const int before = first().loadsOf(unit);
        primary().LoadRewardedAdWithDelay();
        run(1.9s);
        EXPECT_EQ(first().loadsOf(unit), before);
        run(0.3s);
        return first().loadsOf(unit) - before;
    };
    // An ad that is already there makes the delayed load do nothing.
    EXPECT_EQ(loadsLater(true), 0);
    EXPECT_EQ(loadsLater(false), 1);

    facade().Thread_ShowAppOpenAd();
    runUntil([this] { return isCovered(); });
    closeAd();
}

TEST_F(AdsTest, WithNoAdAnywhereAShowLoadsOnceOnEachNetworkAndShowsNothing) {
    // Set before launch, so that neither network ever gets an ad to hold.
    first().failures.set(Fail::Load, "*");
    second().failures.set(Fail::Load, "*");
    launch();
    // Lets the loads made at the start die down, so that those counted below come from the show
    // alone.
    run(12s);
    const std::string unit = primary().interstitial.ids[0];
    const int firstLoads = first().loadsOf(unit);
    const int secondLoads = second().loadsOf("Interstitial_Android");
    facade().Thread_ShowInterstitial();
    run(0.5s);
    EXPECT_FALSE(stage().card());
    EXPECT_EQ(first().loadsOf(unit), firstLoads + 1);
    EXPECT_EQ(second().loadsOf("Interstitial_Android"), secondLoads + 1);
}

TEST_F(AdsTest, AFullScreenAdHoldsTheGameAndItsReturnBringsNoReturnToAppAd) {
    launchWithAds();
    facade().Thread_ShowInterstitial();
    runUntil([this] { return isCovered(); });
    EXPECT_EQ(stage().card(), CardKind::Interstitial);
    closeAd();
    run(0.5s);
    EXPECT_FALSE(stage().card());
    // The closed ad is followed by a new load, which makes the next one available.
    runUntil([this] { return primary().interstitialAvaliable; });

    // A second after that return, coming back to the game shows the return-to-app ad.
    run(1s);
    // Pausing and resuming stands for the player leaving the game and coming back.
    world().setAppPaused(true);
    world().setAppPaused(false);
    runUntil([this] { return stage().card() == CardKind::Welcome; });
    world().setAppPaused(true);
    world().setAppPaused(false);
    EXPECT_EQ(stage().card(), CardKind::Welcome) << "one at a time";
    closeAd();
    // The flag has to fall along with the card, since it is what tells that a return-to-app ad is
    // showing.
    runUntil([this] { return !primary().isShowingAppOpenAd && !stage().card(); });
}

// Opens a level with a running clock and waits until all ads are loaded, so each test starts with
// a video ready on both networks.
class TimeUpTest : public AdsTest {
protected:
    void SetUp() override {
        open([](Node& root) { scenes::addLevelHud(root, {.clock = true}); });
        runUntil([this] { return facade().allAdsLoaded(); });
    }
    // Leaves half a second on the clock so that the popup comes almost at once, and returns with
    // the video on the screen.
    void askForVideo() {
        countdown::time = 0.5F;
        runUntil([] { return findNode("TimeUpPopup") != nullptr; });
        tap(at("VideoButton"));
        runUntil([this] { return stage().card() == CardKind::Video; });
    }
    // The video offers no way out at 4 seconds and is closed at 5.2, after its reward. The clock
    // is then only near 60, because it is running again by the time it is read.
    void watchVideo() {
        run(4s);
        EXPECT_FALSE(stage().wayOut(world().view)) << "the reward comes at the end";
        run(1.2s);
        closeAd();
        runUntil([] { return findNode("TimeUpPopup") == nullptr; });
        EXPECT_NEAR(countdown::time, 60, 0.5);
    }
};

TEST_F(TimeUpTest, AWatchedVideoGivesSixtySecondsAndClosesThePopup) {
    askForVideo();
    const std::string unit = primary().rewarded.ids[0];
    const int loads = first().loadsOf(unit);
    watchVideo();
    // The count was taken with the video already on the screen, so both of these loads come after
    // it.
    runUntil([&] { return first().loadsOf(unit) == loads + 2; });
}

TEST_F(TimeUpTest, TheSecondNetworksVideoGivesTheSameReward) {
    // Changes which network is asked first; the first network could still have shown its own
    // video.
    facade().RewardedAdPriority = Priority::Secondary;
    const int loads = second().loadsOf("Rewarded_Android");
    askForVideo();
    watchVideo();
    runUntil([&] { return second().loadsOf("Rewarded_Android") == loads + 1; });
}

TEST_F(TimeUpTest, AVideoThatFailsToShowComesFromTheOtherNetwork) {
    // The star stands for every unit. Loading still works, so the failure is met only when the
    // video is to be shown, and the other network has to step in.
    first().failures.set(Fail::Show, "*");
    const int loads = second().loadsOf("Rewarded_Android");
    askForVideo();
    watchVideo();
    EXPECT_FALSE(primary().rewardedAvaliable);
    runUntil([&] { return second().loadsOf("Rewarded_Android") == loads + 1; });
}

TEST_F(TimeUpTest, ASkippedVideoGivesNothing) {
    askForVideo();
    // Closed before the reward is due, so the popup stays up and the clock stays run out.
    closeAd();
    run(1s);
    EXPECT_TRUE(findNode("TimeUpPopup"));
    EXPECT_LE(countdown::time, 0);
}

// With no video that can be shown, waiting for one would leave the player nowhere to go but home: a long operation
// would be lost. The button gives its minute at once instead.
TEST_F(AdsTest, WhenNoVideoCanBeShownTheVideoButtonGivesItsMinuteAtOnce) {
    // One row for each way in which no video can be shown; the outcome has to be the same in all
    // of them.
    struct Case {
        const char* name;
        bool online;
        /// Which of the networks have a video to give, and whether the first one's then fails to show.
        bool firstLoads, secondLoads, firstShows;
    };
    const std::vector<Case> cases{
        {"offline", false, true, true, true},
        {"no network has a video", true, false, false, true},
        {"the first network's video fails to show and the second has none", true, true, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        outside.device.online = each.online;
        // The last argument switches the failure on or off, so each case also undoes what the case
        // before it set.
        first().failures.set(Fail::Load, "*", !each.firstLoads);
        second().failures.set(Fail::Load, "*", !each.secondLoads);
        first().failures.set(Fail::Show, "*", !each.firstShows);
        open([](Node& root) { scenes::addLevelHud(root, {.clock = true}); });
        run(4s);
        // In the last case the flag is true although no video will be seen: a failure to show is
        // found out only by trying.
        EXPECT_EQ(primary().rewardedAvaliable, each.online && each.firstLoads);

        countdown::time = 0.5F;
        runUntil([] { return findNode("TimeUpPopup") != nullptr; });
        tap(at("VideoButton"));
        const Seconds waited = runUntil([] { return findNode("TimeUpPopup") == nullptr; }, 2s);
        // The minute has to come at once, so half a second is the limit although the wait allows
        // two.
        EXPECT_LT(waited, 0.5s);
        EXPECT_FALSE(stage().card());
        EXPECT_NEAR(countdown::time, 60, 0.5);
        const float left = countdown::time;
        run(1s);
        // One second of play must take one second off, which shows that the time is not still held
        // by the popup.
        EXPECT_NEAR(countdown::time, left - 1, 0.05) << "the clock runs again";
    }
}

TEST_F(AdsTest, TheRewardedInterstitialShowsTheNetworksSampleAndItsNewsOnlyGoesToTheLog) {
    open([](Node& root) { scenes::addLevelHud(root, {.clock = true}); });
    runUntil([this] { return facade().allAdsLoaded(); });
    primary().ShowRewardedInterstitialAd();
    run(0.5s);
    EXPECT_FALSE(stage().card()) << "none is loaded";

    primary().RequestAndLoadRewardedInterstitialAd();
    runUntil([this] { return primary().rewardedInterstitialAd->isLoaded(); });
    EXPECT_EQ(first().loadsOf("sample-rewarded-interstitial"), 1);
    // Its reward is not the level timer's, though the timer has asked for a video.
    the<countdown>().timerrewarded = "Videocompleted";
    countdown::time = 30;
    primary().ShowRewardedInterstitialAd();
    runUntil([this] { return stage().card() == CardKind::Video; });
    EXPECT_TRUE(AdsController::showOpenApp);
    // The ad can be closed only once it offers a way out, by which time its reward has been given.
    runUntil([this] { return stage().wayOut(world().view).has_value(); }, 10s);
    closeAd();
    run(0.5s);
    // A reward that reached the timer would have put about 60 on the clock; less than 30 means it
    // only ran down.
    EXPECT_LT(countdown::time, 30);
    EXPECT_TRUE(primary().rewardedAvaliable) << "the rewarded video stays loaded";
}

/// Notes what the second network tells of a banner, on whichever thread it tells it.
struct BannerNews : BannerListener {
    void onLoaded() override { add("loaded"); }
    void onError(const std::string& /*message*/) override { add("error"); }
    void onClicked() override { add("clicked"); }
    void onShown() override { add("shown"); }
    void onHidden() override { add("hidden"); }

    // The lock is needed because the network may call from a thread other than the one that reads
    // the list.
    void add(const char* what) {
        const std::scoped_lock lock(mutex);
        heard.emplace_back(what);
    }
    // Hands over what was heard and leaves the list empty under the same lock, so nothing is lost
    // between the two and the next call returns only later news.
    std::vector<std::string> taken() {
        const std::scoped_lock lock(mutex);
        return std::exchange(heard, {});
    }

    std::mutex mutex;
    std::vector<std::string> heard;
};

TEST_F(AdsTest, TheSecondNetworksBannerShowsWhereItIsPlacedOnceLoadedAndTellsOfTapsUntilHidden) {
    launchWithAds();
    // The first network's banner of the menu, which lies at the top.
    facade().Thread_HideBanner();
    runUntil([this] { return !stage().hasBanner(BannerSlot::Top); });
    auto& banner = the<SecondaryBanner>();
    // Asked for before any load, so nothing may appear; the same call after LoadBanner brings the
    // banner up.
    banner.ShowBannerAd();
    run(0.5s);
    EXPECT_FALSE(stage().hasBanner(BannerSlot::BottomStrip)) << "it has not loaded";
    banner.LoadBanner();
    banner.ShowBannerAd();
    runUntil([this] { return stage().hasBanner(BannerSlot::BottomStrip); });
    banner.HideBannerAd();
    runUntil([this] { return !stage().hasBanner(BannerSlot::BottomStrip); });

    // What the network tells, and where the banner goes.
    const auto news = std::make_shared<BannerNews>();
    second().setBannerPlace(BannerPlace::TopCentre);
    // Showing a banner that has not been loaded is answered with an error, the first entry in the
    // news expected below.
    second().showBanner("Elsewhere", news);
    second().loadBanner("Elsewhere", news);
    second().showBanner("Elsewhere", news);
    runUntil([this] { return stage().hasBanner(BannerSlot::Top); });
    const Rect screen = world().view.visible();
    // A point 50 units below the top edge of the screen, which falls on a banner placed at the top
    // centre.
    const Vec2 onBanner{0, screen.max.y - 50};
    hand.tap(onBanner);
    run(0.2s);
    second().hideBanner();
    runUntil([this] { return !stage().hasBanner(BannerSlot::Top); });
    EXPECT_THAT(news->taken(), testing::ElementsAre("error", "loaded", "shown", "clicked", "hidden"));

    outside.device.online = false;
    second().loadBanner("Offline", news);
    run(0.5s);
    // Only the new error is here, as the earlier news was taken out of the list above.
    EXPECT_THAT(news->taken(), testing::ElementsAre("error"));
}

TEST_F(AdsTest, TheSecondNetworkReloadsAfterAnErrorWhileOnlineRunningAndWithinItsBudget) {
    launchWithAds();
    // Gives the loads of interstitials and rewarded videos together, because one error makes the
    // network reload both.
    const auto loads = [this] {
        return std::pair(second().loadsOf("Interstitial_Android"), second().loadsOf("Rewarded_Android"));
    };
    const auto before = loads();
    second().reportError("a hiccup");
    run(1.5s);
    // Nothing has been reloaded after 1.5 seconds and both have been after 2.5, so the wait is
    // about two seconds.
    EXPECT_EQ(loads(), before);
    EXPECT_FALSE(facade().secondaryInterstitial->avaliable);
    run(1s);
    EXPECT_EQ(loads(), std::pair(before.first + 1, before.second + 1));

    // The reload waits while the game stands still.
    world().clock.timeScale = 0;
    // The wait is counted in game time: three seconds with the scale at 0 bring no reload, and it
    // comes once time runs again.
    second().reportError("a hiccup");
    run(3s);
    EXPECT_EQ(loads(), std::pair(before.first + 1, before.second + 1));
    world().clock.timeScale = 1;
    run(2.5s);
    EXPECT_EQ(loads(), std::pair(before.first + 2, before.second + 2));

    // A run of errors stops once the budget is spent.
    second().failures.set(Fail::Load, "*");
    second().reportError("down");
    run(20s);
    // Two reloads came from the errors above and three more from this run. Twenty seconds would
    // have room for many more rounds, so it is the budget that stops them at five.
    EXPECT_EQ(loads(), std::pair(before.first + 5, before.second + 5));

    outside.device.online = false;
    second().reportError("offline");
    run(5s);
    EXPECT_EQ(loads(), std::pair(before.first + 5, before.second + 5));
}

TEST_F(AdsTest, OfflineNothingLoadsUntilAShowFindsTheNetworkAgain) {
    // Offline from before the launch, so the loads made at the start cannot happen either.
    outside.device.online = false;
    launch();
    run(5s);
    facade().Thread_ShowBanner();
    run(1s);
    const std::string unit = primary().interstitial.ids[0];
    EXPECT_EQ(first().loadsOf(unit), 0);
    EXPECT_FALSE(stage().hasBanner(BannerSlot::Top));

    outside.device.online = true;
    // The show finds the network back and makes the first load. There was no ad ready to give, so
    // nothing is shown this time.
    facade().Thread_ShowInterstitial();
    run(1s);
    EXPECT_EQ(first().loadsOf(unit), 1);
    EXPECT_FALSE(stage().card());
}

TEST_F(AdsTest, LeavingOrComingBackMovesTheOneReminderADayAhead) {
    launch();
    const std::vector<notificationListClass> rows = the<LOcalNotification>().Notifications;
    // Both leaving and coming back schedule the reminder anew, and each time exactly one may
    // remain: the new one replaces the old.
    for (const bool paused : {true, false}) {
        world().setAppPaused(paused);
        // This has to stop the test on failure, since front() on an empty list is undefined.
        ASSERT_EQ(outside.scheduled.size(), 1U);
        const Notification& reminder = outside.scheduled.front();
        using Hours = std::chrono::duration<double, std::ratio<3600>>;
        const double hoursAhead = Hours(reminder.fireAt - std::chrono::system_clock::now()).count();
        // The tolerance of 0.01 hours is 36 seconds, which covers the time between scheduling and
        // reading the clock here.
        EXPECT_NEAR(hoursAhead, 24, 0.01);
        EXPECT_EQ(reminder.repeatEvery, std::chrono::hours(24));
        EXPECT_EQ(reminder.channel, "channel_id");
        // Any of the configured rows will do, but title and text must come from the same one.
        EXPECT_TRUE(std::ranges::any_of(
            rows, [&](const auto& row) { return row.title == reminder.title && row.content == reminder.text; }));
    }
}

} // namespace
} // namespace support
