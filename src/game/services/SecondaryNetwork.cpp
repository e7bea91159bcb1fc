/*
 * Starts the second ad network, loads and shows its full-screen placements, and forwards banner
 * calls. Reports arrive on the network's own thread; a relay posts each one to the main-thread
 * queue, which then calls the matching method on the script. A placement must go through LoadAd
 * before it hears anything, because its listener is registered there. After that, ready and error
 * reports drive its avaliable flag and its count of remaining retries.
 */
#include "game/services/SecondaryNetwork.h"

#include "game/services/AdsController.h"
#include "game/services/ConsentScript.h"

namespace game {
namespace {

constexpr Seconds kReloadDelay = 2s;

SecondAdNetwork& network() { return world().host.services.secondAds; }

/// Hands the network's reports, which come on its own thread, to a script on the main thread.
template <class Target>
class MainThreadRelay {
public:
    MainThreadRelay(Target& target, const MainThreadQueue& queue) : target_(target), post_(queue.poster()) {}

protected:
    template <class Method, class... Args>
    void relay(Method method, Args... args) {
        // The strings are copied into the action, because the network's references may be gone by
        // the time the main thread runs it. The target is tested there too, so a report for a
        // script destroyed meanwhile is dropped.
        post_([target = target_, method, args...] {
            if (target) (target.get()->*method)(args...);
        });
    }

private:
    Ref<Target> target_;
    std::function<void(MainThreadQueue::Action)> post_;
};

// Calls through these member pointers stay virtual, so a SecondaryPlacement target still runs the
// OnAdsDidFinish of its derived class.
template <class Target>
class PlacementRelay final : public PlacementListener, MainThreadRelay<Target> {
public:
    using MainThreadRelay<Target>::MainThreadRelay;

    void onReady(const std::string& placement) override { this->relay(&Target::OnAdsReady, placement); }
    void onError(const std::string& message) override { this->relay(&Target::OnAdsDidError, message); }
    void onStart(const std::string& placement) override { this->relay(&Target::OnAdsDidStart, placement); }
    void onFinish(const std::string& placement, ShowResult result) override {
        this->relay(&Target::OnAdsDidFinish, placement, result);
    }
};

class BannerRelay final : public BannerListener, MainThreadRelay<SecondaryBanner> {
public:
    using MainThreadRelay::MainThreadRelay;

    void onLoaded() override { relay(&SecondaryBanner::OnBannerLoaded); }
    void onError(const std::string& message) override { relay(&SecondaryBanner::OnBannerError, message); }
    void onClicked() override { relay(&SecondaryBanner::OnBannerClicked); }
    void onShown() override { relay(&SecondaryBanner::OnBannerShown); }
    void onHidden() override { relay(&SecondaryBanner::OnBannerHidden); }
};

template <class Target>
std::shared_ptr<PlacementListener> listenOnMainThread(Target& target, const MainThreadQueue& queue) {
    return std::make_shared<PlacementRelay<Target>>(target, queue);
}

} // namespace

void SecondaryNetworkInitializer::onCreate() {
    listener_ = listenOnMainThread(*this, *mainThread);
    if (!SecondaryInitialized) InitializeAds();
}

void SecondaryNetworkInitializer::InitializeAds() {
    _gameId = _androidGameId;
    network().initialize(_gameId, _testMode, ConsentScript::getuserconsent());
    network().addListener(listener_);
}

void SecondaryNetworkInitializer::OnAdsReady(const std::string& placement) {
    log::debug("the second ad network is ready with {}", placement);
    SecondaryInitialized = true;
}

void SecondaryNetworkInitializer::OnAdsDidError(const std::string& message) {
    log::debug("the second ad network reports: {}", message);
    SecondaryInitialized = false;
}

void SecondaryPlacement::LoadAd() {
    log::debug("Loading Ad: {}", _adUnitId);
    if (!listener_) listener_ = listenOnMainThread(*this, *mainThread);
    // Listening first, so that not even a quick answer is missed.
    network().addListener(listener_);
    network().load(_adUnitId);
}

bool SecondaryPlacement::isReadyNow() const { return avaliable && network().isReady(_adUnitId); }

bool SecondaryPlacement::ShowAd() {
    // Only the network's answer counts here, not the flag, so an ad can still be shown after an
    // error report has lowered avaliable.
    if (!network().isReady(_adUnitId)) {
        network().load(_adUnitId);
        return false;
    }
    log::debug("Showing Ad: {}", _adUnitId);
    AdsController::showOpenApp = false;
    network().show(_adUnitId);
    return true;
}

void SecondaryPlacement::OnAdsReady(const std::string& placement) {
    // The report may name the other placement: the network's own answer at show time decides.
    log::debug("{} hears that {} is ready", _adUnitId, placement);
    avaliable = true;
    FailCount = MaxFail;
}

void SecondaryPlacement::OnAdsDidError(const std::string& message) {
    log::debug("{} hears of an error: {}", _adUnitId, message);
    avaliable = false;
    // With MaxFail at 3, three delayed reloads that all end in errors take FailCount from 3 to 0,
    // and the next error starts none until a ready report refills it. An error while offline
    // starts no reload and leaves the count alone.
    if (isOnline() && FailCount > 0) start(&SecondaryPlacement::LoadAdWithDelay);
}

Routine SecondaryPlacement::LoadAdWithDelay() {
    co_await wait(kReloadDelay);
    // A ready report during the wait makes the reload needless, and no retry is spent.
    if (avaliable) co_return;
    --FailCount;
    LoadAd();
}

void SecondaryInterstitial::OnAdsDidFinish(const std::string& placement, ShowResult /*result*/) {
    // Reports of other placements arrive here as well. The result doesn't matter, since a skipped
    // interstitial needs a successor too.
    if (placement == _adUnitId) LoadAd();
}

void SecondaryRewarded::OnAdsDidStart(const std::string& placement) {
    if (placement == _adUnitId) AdsController::showOpenApp = false;
}

void SecondaryRewarded::OnAdsDidFinish(const std::string& placement, ShowResult result) {
    if (placement != _adUnitId || result != ShowResult::Finished) return;
    if (AdsController::Instance) AdsController::Instance->RewardEarned();
    network().load(_adUnitId);
    // The ready report of the load above comes through the main-thread queue, so it can raise the
    // flag only after this line has lowered it.
    avaliable = false;
}

void SecondaryBanner::onStart() {
    // LoadBanner and ShowBannerAd hand this listener over, so they must not be called before
    // onStart.
    listener_ = std::make_shared<BannerRelay>(*this, *mainThread);
    network().setBannerPlace(_bannerPosition);
}

void SecondaryBanner::LoadBanner() { network().loadBanner(_androidAdUnitId, listener_); }
void SecondaryBanner::ShowBannerAd() { network().showBanner(_androidAdUnitId, listener_); }
void SecondaryBanner::HideBannerAd() { network().hideBanner(); }

} // namespace game
