/*
 * Loads, shows and tracks the ads of the first network. For the waterfall formats, request creates
 * a unit for the current id with a listener that posts its news to the main thread. There hear
 * updates the availability flags that AdsController reads, and either tries the next id or loads a
 * replacement. Return-to-app ads branch off into hearAppOpen and are shown when the app resumes,
 * unless showOpenApp holds them back after another full-screen ad.
 */
#include "game/services/PrimaryNetworkAds.h"

#include "game/services/AdsController.h"
#include "game/services/ConsentScript.h"
#include "game/services/SecondaryNetwork.h"

namespace game {
namespace {

/// A waterfall tries this many unit ids at most, and then waits for the next request.
constexpr int kWaterfallLength = 3;
/// The network leaves it to the publisher whether the game is meant for children.
constexpr int kChildDirectedUnspecified = -1;
constexpr Seconds kOpenAppRearm = 1s;
constexpr Seconds kRetryDelay = 2s;

FirstAdNetwork& network() { return world().host.services.firstAds; }

const char* nameOf(AdFormat format) {
    constexpr std::array kNames{"banner",   "big banner",    "interstitial",
                                "rewarded", "return-to-app", "rewarded interstitial"};
    return kNames.at(static_cast<std::size_t>(format));
}

} // namespace

void PrimaryNetworkAds::onCreate() {
    // Configured at each creation, ahead of the test below, so that the consent is read afresh
    // even when the network is already running.
    network().configure({.childDirected = kChildDirectedUnspecified,
                         .testDevices = testDevices,
                         .personalised = ConsentScript::getuserconsent(),
                         .keywords = {keyword}});
    if (PrimaryInitialized) return;
    network().initialize([post = mainThread->poster(), self = Ref<PrimaryNetworkAds>(this)] {
        post([self] {
            log::debug("the first ad network is ready");
            // Set even if this object has gone, because the network itself stays ready; only the
            // load needs the object.
            PrimaryInitialized = true;
            if (self) self->RequestAndLoadAppOpenAd();
        });
    });
}

// The views go with the app.
void PrimaryNetworkAds::onDestroy() {
    DestroyBannerAd();
    DestroyBigBannerAd();
}

PrimaryNetworkAds::Waterfall& PrimaryNetworkAds::waterfall(AdFormat format) {
    for (Waterfall* each : {&banner, &bigBanner, &interstitial, &rewarded, &appOpen})
        if (each->format == format) return *each;
    // The rewarded interstitial has no waterfall and would end here, which is why hear returns for
    // it before the lookup.
    throw std::logic_error("no such ad format");
}

void PrimaryNetworkAds::request(Waterfall& format) {
    const auto at = static_cast<std::size_t>(format.current);
    // With three ids, failures move current from 0 to 1, 2 and 3; at 3 the chain ends and current
    // returns to 0, so the next request starts afresh. A shorter list ends it sooner, except with
    // test ads, which need no ids.
    if (format.current >= kWaterfallLength || (!testAds && at >= format.ids.size())) {
        log::debug("no {} ad after {} tries", nameOf(format.format), format.current);
        format.current = 0;
        return;
    }
    log::debug("requesting the {} ad, try {}", nameOf(format.format), format.current + 1);
    // The big banner has no sample unit of its own.
    const AdFormat sample = format.format == AdFormat::BigBanner ? AdFormat::Banner : format.format;
    const std::string unit = testAds ? network().testUnit(sample) : format.ids[at];
    // A rewarded ad that is still on its way is only forgotten, as its news still counts; a loaded return-to-app ad
    // stays until the next one has loaded.
    if (format.format != AdFormat::Rewarded && format.format != AdFormat::ReturnToApp) destroy(format.ad);
    // Stored before it loads, because hearAppOpen takes the loaded ad from appOpen.ad.
    format.ad = network().create(format.format, unit, listenerFor(format.format));
    format.ad->load();
}

AdListener PrimaryNetworkAds::listenerFor(AdFormat kind) {
    return [post = mainThread->poster(), self = Ref<PrimaryNetworkAds>(this), kind](const AdNews& news) {
        // The news is captured by copy, as the reference need not outlast the callback while the
        // posted work runs later.
        post([self, kind, news] {
            if (self) self->hear(kind, news);
        });
    };
}

void PrimaryNetworkAds::RequestAndLoadRewardedInterstitialAd() {
    // This format has no list of ids and no retry; hear only logs its news.
    destroy(rewardedInterstitialAd);
    log::debug("requesting the rewarded interstitial ad");
    rewardedInterstitialAd =
        network().create(AdFormat::RewardedInterstitial, network().testUnit(AdFormat::RewardedInterstitial),
                         listenerFor(AdFormat::RewardedInterstitial));
    rewardedInterstitialAd->load();
}

void PrimaryNetworkAds::ShowRewardedInterstitialAd() {
    if (rewardedInterstitialAd && rewardedInterstitialAd->isLoaded()) return rewardedInterstitialAd->show();
    log::debug("the rewarded interstitial is not loaded yet");
}

Routine PrimaryNetworkAds::requestLater(Waterfall* format) {
    co_await wait(kRetryDelay);
    // Looked at after the wait, since an ad may have loaded in the meantime and a new request
    // would replace it.
    const bool loaded = format == &interstitial ? interstitialAvaliable : rewardedAvaliable;
    if (!loaded) request(*format);
}

void PrimaryNetworkAds::destroy(std::shared_ptr<AdUnit>& ad) {
    // The exchange empties the member first, so it no longer points at the unit while that is
    // being destroyed. An empty member is left alone.
    if (ad) std::exchange(ad, {})->destroy();
}

void PrimaryNetworkAds::hear(AdFormat kind, const AdNews& news) {
    constexpr std::array kEvents{"loaded",         "failed to load", "opening",    "closed",
                                 "failed to show", "earned",         "impression", "paid"};
    log::debug("{} ad: {} {}", nameOf(kind), kEvents.at(static_cast<std::size_t>(news.event)), news.detail);
    if (kind == AdFormat::ReturnToApp) return hearAppOpen(news);
    if (kind == AdFormat::RewardedInterstitial) return;
    Waterfall& format = waterfall(kind);
    const bool fullScreen = kind == AdFormat::Interstitial || kind == AdFormat::Rewarded;
    // For the banners this refers to the rewarded flag too, so each write below has to stay behind
    // a test of fullScreen or kind.
    bool& available = kind == AdFormat::Interstitial ? interstitialAvaliable : rewardedAvaliable;
    const auto registered = [] { return static_cast<bool>(AdsController::Instance); };

    switch (news.event) {
    case AdEvent::Loaded:
        // After a success the next request begins at the first id again.
        format.current = 0;
        if (fullScreen) available = true;
        return;
    case AdEvent::FailedToLoad: ++format.current; return request(format);
    case AdEvent::Opening:
        if (!fullScreen) return;
        // Coming back from a full-screen ad can look like a return to the app; the cleared flag
        // keeps ShowAppOpenAd from putting a second ad on top.
        AdsController::showOpenApp = false;
        available = false;
        return;
    case AdEvent::Closed:
        if (kind == AdFormat::Rewarded) available = false;
        if (!fullScreen || !registered()) return;
        available = false;
        return kind == AdFormat::Interstitial ? AdsController::Instance->primaryNetwork->RequestAndLoadInterstitialAd()
                                              : RequestAndLoadRewardedAd();
    case AdEvent::FailedToShow:
        if (kind != AdFormat::Rewarded || !registered()) return;
        available = false;
        // The other network's video, or else the reward at once: the player asked for a video and none will come.
        if (!AdsController::Instance->secondaryRewarded->ShowAd()) AdsController::Instance->RewardWithoutVideo();
        return;
    case AdEvent::Earned:
        // The reward hangs on this event and not on Closed, so a video closed before it is earned
        // brings none.
        if (registered()) AdsController::Instance->RewardEarned();
        return RequestAndLoadRewardedAd();
    case AdEvent::Impression:
    case AdEvent::Paid: return;
    }
}

// If nothing is loaded, this call shows nothing and starts a load for a later one.
void PrimaryNetworkAds::ShowInterstitialAd() {
    if (interstitial.ad && interstitial.ad->isLoaded()) return interstitial.ad->show();
    log::debug("the interstitial is not loaded yet");
    RequestAndLoadInterstitialAd();
}

void PrimaryNetworkAds::ShowRewardedAd() {
    if (rewarded.ad) return rewarded.ad->show();
    log::debug("there is no rewarded ad yet");
    RequestAndLoadRewardedAd();
}

void PrimaryNetworkAds::onAppPause(bool paused) {
    if (!paused) ShowAppOpenAd();
}

void PrimaryNetworkAds::ShowAppOpenAd() {
    // The first return after a full-screen ad shows nothing and only rearms the flag, 1 s of real
    // time later; a return after that may show an ad.
    if (!AdsController::showOpenApp) {
        start(&PrimaryNetworkAds::ChnageOpenApp, kOpenAppRearm);
        return;
    }
    if (isShowingAppOpenAd) return;
    if (!appOpenAd) return log::debug("no return-to-app ad is loaded");
    appOpenAd->show();
}

Routine PrimaryNetworkAds::ChnageOpenApp(Seconds delay) {
    co_await waitReal(delay);
    AdsController::showOpenApp = true;
}

void PrimaryNetworkAds::hearAppOpen(const AdNews& news) {
    switch (news.event) {
    // The previously loaded ad is let go only now that its successor is here. The comparison keeps
    // the unit that has just loaded from being destroyed as its own predecessor.
    case AdEvent::Loaded:
        // The index stays where it is until the ad has been shown.
        if (appOpenAd != appOpen.ad) destroy(appOpenAd);
        appOpenAd = appOpen.ad;
        return;
    case AdEvent::FailedToLoad:
        log::debug("return-to-app ad {} failed: {}", appOpen.current, news.detail);
        ++appOpen.current;
        return request(appOpen);
    case AdEvent::Opening:
        isShowingAppOpenAd = true;
        // If the id at 0 failed and the one at 1 loaded, current stays at 1 until this point and
        // only then falls to 0.
        appOpen.current = 0;
        return;
    case AdEvent::Closed:
    case AdEvent::FailedToShow:
        isShowingAppOpenAd = false;
        destroy(appOpenAd);
        // This may share the unit just destroyed, so it is dropped as well before the next
        // request.
        appOpen.ad.reset();
        return RequestAndLoadAppOpenAd();
    case AdEvent::Impression: return log::debug("return-to-app ad impression");
    case AdEvent::Paid: return log::debug("return-to-app ad paid {}", news.detail);
    case AdEvent::Earned: return;
    }
}

} // namespace game
