/*
 * Stands in for an ad network by posting loads and shows to one event thread, which carries them
 * out after the set latency and reports from there. What callers can set or ask about directly is
 * guarded by the mutex, while the banner's own state stays on that thread and needs no lock. A
 * full-screen placement must be loaded before each show, because showing uses the load up. Taps
 * and closings that come from the stage are posted to the same thread, so listeners hear
 * everything in one line of events.
 */
#include "platform/ads/LocalSecondNetwork.h"

#include <utility>

namespace platform {
namespace {

using namespace engine;

constexpr Colour kBrand = rgb(0xd9f6ee);

} // namespace

LocalSecondNetwork::LocalSecondNetwork(AdStage& stage, const Device& device, std::chrono::milliseconds latency,
                                       bool held, std::set<std::string> videoPlacements)
    : stage_(stage), device_(device), latency_(latency), videoPlacements_(std::move(videoPlacements)), thread_(held) {}

LocalSecondNetwork::~LocalSecondNetwork() = default;

void LocalSecondNetwork::reportError(const std::string& message) {
    // The message is copied into the task, since the caller's string may be gone when it runs. No
    // latency is added here.
    thread_.post([this, message] { tellAll([&](PlacementListener& listener) { listener.onError(message); }); });
}

// Counts attempts, failed ones and banners included, because loadFailure adds one before it checks
// anything. Looking up with find keeps this const and gives 0 for a placement that was not asked
// for yet.
int LocalSecondNetwork::loadsOf(const std::string& placement) const {
    const std::scoped_lock lock(mutex_);
    const auto found = loads_.find(placement);
    return found == loads_.end() ? 0 : found->second;
}

std::string LocalSecondNetwork::gameId() const {
    const std::scoped_lock lock(mutex_);
    return gameId_;
}

bool LocalSecondNetwork::isPersonalised() const {
    const std::scoped_lock lock(mutex_);
    return personalised_;
}

void LocalSecondNetwork::initialize(const std::string& gameId, bool /*testMode*/, bool personalised) {
    const std::scoped_lock lock(mutex_);
    gameId_ = gameId;
    personalised_ = personalised;
    initialized_ = true;
}

void LocalSecondNetwork::addListener(std::shared_ptr<PlacementListener> listener) {
    const std::scoped_lock lock(mutex_);
    // The set holds shared pointers, so adding the same listener again changes nothing, and the
    // network keeps it alive.
    listeners_.insert(std::move(listener));
}

void LocalSecondNetwork::load(const std::string& placement) {
    thread_.post([this, placement] { loadNow(placement); }, latency_);
}

// Turns true just before onReady is told and false again as soon as showNow begins.
bool LocalSecondNetwork::isReady(const std::string& placement) const {
    const std::scoped_lock lock(mutex_);
    return ready_.contains(placement);
}

void LocalSecondNetwork::show(const std::string& placement) {
    thread_.post([this, placement] { showNow(placement); }, latency_);
}

// Copies the list under the lock and calls out without it. The mutex is not recursive, so a
// listener that asked isReady from its callback would otherwise deadlock. A listener added during
// a report hears from the next one on.
void LocalSecondNetwork::tellAll(const std::function<void(PlacementListener&)>& report) {
    std::vector<std::shared_ptr<PlacementListener>> listeners;
    {
        const std::scoped_lock lock(mutex_);
        listeners.assign(listeners_.begin(), listeners_.end());
    }
    for (const auto& listener : listeners) report(*listener);
}

std::optional<std::string> LocalSecondNetwork::loadFailure(const std::string& placement) {
    bool initialized = false;
    {
        const std::scoped_lock lock(mutex_);
        // Counted before the checks, so that a load that fails still shows in loadsOf.
        ++loads_[placement];
        initialized = initialized_;
    }
    if (!initialized) return "the network has not started";
    if (!device_.isOnline()) return "no network";
    if (failures.has(Failures::Kind::Load, placement)) return "no fill for " + placement;
    return {};
}

void LocalSecondNetwork::loadNow(const std::string& placement) {
    // A failed load leaves ready_ alone, so a placement loaded earlier can still be shown.
    if (const auto failure = loadFailure(placement))
        return tellAll([&](PlacementListener& listener) { listener.onError(*failure); });
    {
        const std::scoped_lock lock(mutex_);
        // Marked before the listeners are told, so that isReady already answers true inside
        // onReady.
        ready_.insert(placement);
    }
    tellAll([&](PlacementListener& listener) { listener.onReady(placement); });
}

void LocalSecondNetwork::setBannerPlace(BannerPlace place) {
    const std::scoped_lock lock(mutex_);
    bannerPlace_ = place;
}

void LocalSecondNetwork::loadBanner(const std::string& placement, std::shared_ptr<BannerListener> listener) {
    thread_.post(
        [this, placement, listener = std::move(listener)] {
            // Banner loads share the checks and the count of loadFailure, but only the listener
            // passed in is told. The placement then stays in loadedBanners_, so one load serves
            // any number of shows.
            if (const auto failure = loadFailure(placement)) return listener->onError(*failure);
            loadedBanners_.insert(placement);
            listener->onLoaded();
        },
        latency_);
}

void LocalSecondNetwork::showBanner(const std::string& placement, std::shared_ptr<BannerListener> listener) {
    thread_.post([this, placement, listener = std::move(listener)] { showBannerNow(placement, listener); }, latency_);
}

void LocalSecondNetwork::showBannerNow(const std::string& placement, const std::shared_ptr<BannerListener>& listener) {
    // Checked before the old banner goes: a request for an unloaded one leaves what is on the
    // screen as it is.
    if (!loadedBanners_.contains(placement)) return listener->onError("the banner of " + placement + " is not loaded");
    // The old banner must go before shownBanner_ is overwritten, or its id would be lost and it
    // could not be removed. Its listener therefore hears onHidden before the new one hears
    // onShown.
    hideBannerNow();
    BannerPlace place{};
    {
        const std::scoped_lock lock(mutex_);
        place = bannerPlace_;
    }
    // The stage calls on the game's thread; the listener hears of the tap on this one, as of everything else.
    shownBanner_ = stage_.putBanner(place == BannerPlace::TopCentre ? BannerSlot::Top : BannerSlot::BottomStrip,
                                    [this, listener] { thread_.post([listener] { listener->onClicked(); }); });
    shownBannerListener_ = listener;
    listener->onShown();
}

void LocalSecondNetwork::hideBanner() {
    thread_.post([this] { hideBannerNow(); });
}

// Both members are emptied as they are read, so a second hide finds nothing and each shown banner
// reports onHidden once.
void LocalSecondNetwork::hideBannerNow() {
    if (!shownBanner_) return;
    stage_.removeBanner(*std::exchange(shownBanner_, std::nullopt));
    std::exchange(shownBannerListener_, nullptr)->onHidden();
}

void LocalSecondNetwork::showNow(const std::string& placement) {
    bool ready = false;
    {
        const std::scoped_lock lock(mutex_);
        // Erasing tests for the load and uses it up in one step. A show made to fail through
        // failures has spent its load too.
        ready = ready_.erase(placement) > 0;
    }
    if (!ready || failures.has(Failures::Kind::Show, placement))
        return tellAll([&](PlacementListener& listener) { listener.onFinish(placement, ShowResult::Failed); });
    tellAll([&](PlacementListener& listener) { listener.onStart(placement); });
    const bool video = videoPlacements_.contains(placement);
    stage_.putCard(video ? CardKind::Video : CardKind::Interstitial, kBrand,
                   {.watched = {}, .closed = [this, placement, video](bool watched) {
                        // Only a video can be skipped: closed with watched false it gives Skipped,
                        // with watched true Finished. Any other card gives Finished however it is
                        // closed.
                        const ShowResult result = !video || watched ? ShowResult::Finished : ShowResult::Skipped;
                        thread_.post([this, placement, result] {
                            tellAll([&](PlacementListener& listener) { listener.onFinish(placement, result); });
                        });
                    }});
}

} // namespace platform
