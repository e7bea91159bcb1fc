/*
 * Turns the game's ad requests into calls on two ad networks. The Thread_ methods only post
 * private work to the queue; that work checks the connection, and full-screen requests go through
 * showByPriority, which chooses between two Offers. Banners come from the first network alone.
 * startUp prepares all this: it waits for the consent dialog to go, shows the network objects,
 * fills the references that the requests use, and ends by preloading. A rewarded request that can
 * show nothing ends in RewardEarned, which tells the countdown of the level.
 */
#include "game/services/AdsController.h"

#include "game/services/PrimaryNetworkAds.h"
#include "game/services/SecondaryNetwork.h"
#include "game/shell/hud/countdown.h"

namespace game {
namespace {

/// The first second of real time lets the first scene settle before the networks wake.
constexpr Seconds kStartDelay = 1s;
// Counted in real time from the end of startUp, so after the networks have been shown.
constexpr Seconds kPreloadDelay = 2s;
/// What the analytics check answers when all is well.
constexpr int kAvailable = 0;

/// One network's side of a full-screen request.
struct Offer {
    // A snapshot taken as the offer is built. The two functions hold references to the network's
    // objects, so an offer is used up within the call that made it.
    bool ready;
    std::function<void()> show;
    std::function<void()> reload;
};

Offer offerOf(SecondaryPlacement& placement) {
    return {placement.isReadyNow(), [&placement] { placement.ShowAd(); }, [&placement] { placement.LoadAd(); }};
}

/// Shows from the network that comes first if it is ready, else from the other; with neither, both reload, the one
/// named first first, and nothing shows. Says whether an ad was asked to show.
bool showByPriority(Priority priority, const Offer& primary, const Offer& secondary, Priority reloadsFirst,
                    const std::function<void()>& onFallback = {}) {
    const bool primaryFirst = priority == Priority::Primary;
    const Offer& first = primaryFirst ? primary : secondary;
    const Offer& second = primaryFirst ? secondary : primary;
    if (first.ready) {
        first.show();
        return true;
    }
    // With Priority::Primary, the primary not ready and the secondary ready, onFallback runs, the
    // secondary shows, and neither is told to reload from here.
    if (second.ready) {
        if (onFallback) onFallback();
        second.show();
        return true;
    }
    const bool primaryReloadsFirst = reloadsFirst == Priority::Primary;
    (primaryReloadsFirst ? primary : secondary).reload();
    (primaryReloadsFirst ? secondary : primary).reload();
    return false;
}

// A reference set by the scene data is kept; otherwise the first match among the children is
// taken, and with no match it stays empty.
template <class T>
void fillFromChildren(Node& node, Ref<T>& reference) {
    if (reference) return;
    if (const auto found = node.collect<T>(); !found.empty()) reference = found.front();
}

} // namespace

bool isOnline() { return world().host.services.device.isOnline(); }

void AdsController::onCreate() {
    // The first controller registers itself; a later one neither takes its place nor is kept
    // across scenes.
    if (Instance) return;
    Instance = this;
    node().keepAcrossScenes();
}

void AdsController::post(void (AdsController::*work)()) {
    // The work runs later, when the controller may be gone, so the lambda holds a Ref and tests it
    // instead of relying on `this`.
    Dispatcher->post([self = Ref<AdsController>(this), work] {
        if (self) (self.get()->*work)();
    });
}

void AdsController::Thread_ShowBanner() {
    // Hiding needs no connection but showBanner does, so offline the big banner goes and no small
    // one is requested.
    post(&AdsController::hideBigBanner);
    post(&AdsController::showBanner);
}

void AdsController::Thread_HideBanner() { post(&AdsController::hideBanner); }

void AdsController::Thread_ShowBigBanner() {
    post(&AdsController::hideBanner);
    post(&AdsController::showBigBanner);
}

void AdsController::Thread_HideBigBanner() { post(&AdsController::hideBigBanner); }
void AdsController::Thread_ShowInterstitial() { post(&AdsController::ShowInterstitial); }
void AdsController::Thread_ShowRewardedVideoAd() { post(&AdsController::ShowRewardedVideoAd); }

Routine AdsController::startUp() {
    world().host.services.device.keepScreenOn();
    // Real time passes even while the consent question holds the game's time scale at 0.
    co_await waitReal(kStartDelay);
    while (Consent && Consent->isActive()) co_await nextFrame();

    PrimaryNetworkObject->show();
    SecondaryNetworkObject->show();
    ThreadDispatcher->show();
    // LoadADs and the show requests work through these references, so they are filled before the
    // preload starts.
    fillFromChildren(node(), primaryNetwork);
    fillFromChildren(node(), secondaryInterstitial);
    fillFromChildren(node(), secondaryRewarded);
    if (!Dispatcher) Dispatcher = node().collect<MainThreadQueue>().at(0);

    if (!AnalyticsInitialized) InitializeAnalytics();
    start(&AdsController::LoadADs);
}

void AdsController::InitializeAnalytics() {
    // The check ends on a thread of its own, so its answer touches nothing of the game.
    Analytics& analytics = world().host.analytics;
    analytics.checkDependencies([&analytics](int status) {
        if (status == kAvailable)
            analytics.begin();
        else
            log::error("Could not resolve all analytics dependencies: {}", status);
    });
    // Set when the check is asked for, not when it answers: a failed check is logged, and startUp
    // does not ask again.
    AnalyticsInitialized = true;
    log::debug("analytics initialised");
}

Routine AdsController::LoadADs() {
    co_await waitReal(kPreloadDelay);
    // Offline, nothing is preloaded and this routine does not come back to it; a later show
    // request that finds neither network ready reloads both.
    if (!isOnline()) co_return;
    log::debug("ADs Load: {}", allAdsLoaded());
    PrimaryNetworkAds& first = *primaryNetwork;
    if (!first.interstitialAvaliable) first.RequestAndLoadInterstitialAd();
    // Unlike its neighbours, this format is requested without first testing an availability flag.
    first.RequestAndLoadAppOpenAd();
    if (!first.rewardedAvaliable) first.RequestAndLoadRewardedAd();
    if (!secondaryInterstitial->avaliable) secondaryInterstitial->LoadAd();
    if (!secondaryRewarded->avaliable) secondaryRewarded->LoadAd();
}

bool AdsController::allAdsLoaded() const {
    return primaryNetwork && primaryNetwork->interstitialAvaliable && primaryNetwork->rewardedAvaliable &&
           secondaryInterstitial && secondaryInterstitial->avaliable && secondaryRewarded &&
           secondaryRewarded->avaliable;
}

void AdsController::showBanner() {
    if (isOnline()) primaryNetwork->RequestBannerAd();
}

void AdsController::hideBanner() {
    // The reference may still be empty before startUp has filled it.
    if (primaryNetwork) primaryNetwork->DestroyBannerAd();
}

void AdsController::showBigBanner() {
    if (isOnline()) primaryNetwork->RequestBigBannerAd();
}

void AdsController::hideBigBanner() {
    if (primaryNetwork) primaryNetwork->DestroyBigBannerAd();
}

void AdsController::ShowInterstitial() {
    if (!isOnline()) return;
    PrimaryNetworkAds& first = *primaryNetwork;
    const Offer primary{first.interstitialAvaliable, [&first] { first.ShowInterstitialAd(); },
                        [&first] { first.RequestAndLoadInterstitialAd(); }};
    // Whichever network has priority, the first network reloads first here. The result is not
    // used: an interstitial that cannot show is just left out.
    showByPriority(InterstitialAdPriority, primary, offerOf(*secondaryInterstitial), Priority::Primary, [this] {
        if (InterstitialAdPriority == Priority::Secondary)
            log::debug("{} Not ready due to call back Error. ", secondaryInterstitial->_adUnitId);
    });
}

void AdsController::ShowRewardedVideoAd() {
    if (!isOnline()) return RewardWithoutVideo();
    PrimaryNetworkAds& first = *primaryNetwork;
    const Offer primary{first.rewardedAvaliable, [&first] { first.ShowRewardedAd(); },
                        [&first] { first.RequestAndLoadRewardedAd(); }};
    // Whichever network was meant to serve reloads last.
    const Priority reloadsFirst = RewardedAdPriority == Priority::Primary ? Priority::Secondary : Priority::Primary;
    // With Priority::Primary and neither ready, the secondary reloads, then the primary, and the
    // reward comes without a video.
    if (!showByPriority(RewardedAdPriority, primary, offerOf(*secondaryRewarded), reloadsFirst)) RewardWithoutVideo();
}

void AdsController::requestInterstitial() { primaryNetwork->RequestAndLoadInterstitialAd(); }
void AdsController::requestBanner() { primaryNetwork->RequestBannerAd(); }

void AdsController::OpenApp() {
    if (isOnline()) primaryNetwork->ShowAppOpenAd();
}

void AdsController::RewardWithoutVideo() {
    log::debug("no rewarded video can be shown: the reward comes at once, as for a skipped ad");
    RewardEarned();
}

void AdsController::RewardEarned() {
    // The reward has an effect only where a countdown exists and its timerrewarded holds this
    // exact text; elsewhere it is dropped silently.
    auto* timer = findComponent<countdown>();
    if (timer && timer->timerrewarded == "Videocompleted") timer->rewardvideosucuess();
}

} // namespace game
