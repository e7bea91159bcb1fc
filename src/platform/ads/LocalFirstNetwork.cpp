/*
 * Plays an ad network on the machine itself: units load, show and tell their listener as a
 * network's would, with the stage as their screen. Calls on a unit only post a job, and the
 * network's thread does the work and calls the listener after the latency. What the player does to
 * a card comes from the game's thread and is posted back the same way, so that a listener hears
 * everything on one thread.
 */
#include "platform/ads/LocalFirstNetwork.h"

#include <atomic>

namespace platform {
namespace {

using namespace engine;

constexpr Colour kBrand = rgb(0x8fd3ff);

// Formats that aren't full-screen cards, such as banners, give nothing, and showNow then reports
// that they can't be shown.
std::optional<CardKind> cardOf(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return CardKind::Interstitial;
    case AdFormat::Rewarded:
    case AdFormat::RewardedInterstitial: return CardKind::Video;
    case AdFormat::ReturnToApp: return CardKind::Welcome;
    default: return {};
    }
}

} // namespace

/// One ad. Everything that it does happens on the network's thread, in order.
class LocalFirstNetwork::Unit final : public AdUnit, public std::enable_shared_from_this<Unit> {
public:
    Unit(LocalFirstNetwork& network, AdFormat format, std::string id, AdListener listener)
        : network_(network), format_(format), id_(std::move(id)), listener_(std::move(listener)) {}

    void load() override {
        later([](Unit& unit) { unit.loadNow(); });
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        later([](Unit& unit) { unit.showNow(); });
    }
    void destroy() override {
        // The flag is set at once, so a load or show still waiting in the queue finds it and puts
        // nothing up. The banner itself is left to the network's thread.
        destroyed_ = true;
        later([](Unit& unit) { unit.takeDown(); });
    }

private:
    // The job holds a share of the unit, which therefore outlives its owner's last pointer until
    // the job has run. Units must be made with make_shared for this, as create does.
    void later(void (*job)(Unit&)) {
        network_.thread_.post([self = shared_from_this(), job] { job(*self); }, network_.latency_);
    }
    void tell(AdEvent event, std::string detail = {}) { listener_({event, std::move(detail)}); }

    void loadNow() {
        {
            const std::scoped_lock lock(network_.mutex_);
            // Counts each attempt, including those that fail below or come after destroy, so
            // loadsOf tells how often loading was asked for.
            ++network_.loads_[id_];
        }
        if (destroyed_) return;
        if (!network_.device_.isOnline()) return tell(AdEvent::FailedToLoad, "no network");
        if (network_.failures.has(Failures::Kind::Load, id_)) return tell(AdEvent::FailedToLoad, "no fill");
        loaded_ = true;
        // A banner goes up as soon as it loads, without a show; a card waits for showNow.
        if (format_ == AdFormat::Banner || format_ == AdFormat::BigBanner)
            banner_ = network_.stage_.putBanner(format_ == AdFormat::Banner ? BannerSlot::Top : BannerSlot::Bottom);
        tell(AdEvent::Loaded);
    }

    void showNow() {
        const auto card = cardOf(format_);
        if (!card || destroyed_ || !loaded_ || network_.failures.has(Failures::Kind::Show, id_))
            return tell(AdEvent::FailedToShow, "the ad can't be shown");
        // One load is good for one show: a second show without a new load ends in FailedToShow.
        loaded_ = false;
        tell(AdEvent::Opening);
        tell(AdEvent::Impression);
        const auto self = shared_from_this();
        // The card's calls hold the unit, so it stays alive while the card is up or queued. A
        // watched video posts Earned when it ends and Closed when the player closes it, so the
        // reward is told first.
        network_.stage_.putCard(
            *card, kBrand,
            {.watched = [self] { self->later([](Unit& unit) { unit.tell(AdEvent::Earned); }); },
             .closed = [self](bool /*watched*/) { self->later([](Unit& unit) { unit.tell(AdEvent::Closed); }); }});
    }

    void takeDown() {
        if (banner_) network_.stage_.removeBanner(*banner_);
        banner_.reset();
    }

    LocalFirstNetwork& network_;
    AdFormat format_;
    std::string id_;
    AdListener listener_;
    std::atomic<bool> loaded_ = false;
    std::atomic<bool> destroyed_ = false;
    /// Only the network's thread touches it.
    std::optional<int> banner_;
};

LocalFirstNetwork::LocalFirstNetwork(AdStage& stage, const Device& device, std::chrono::milliseconds latency, bool held)
    : stage_(stage), device_(device), latency_(latency), thread_(held) {}

LocalFirstNetwork::~LocalFirstNetwork() = default;

int LocalFirstNetwork::loadsOf(const std::string& unit) const {
    const std::scoped_lock lock(mutex_);
    const auto found = loads_.find(unit);
    return found == loads_.end() ? 0 : found->second;
}

AdSettings LocalFirstNetwork::settings() const {
    const std::scoped_lock lock(mutex_);
    return settings_;
}

bool LocalFirstNetwork::isInitialized() const {
    const std::scoped_lock lock(mutex_);
    return initialized_;
}

void LocalFirstNetwork::configure(const AdSettings& settings) {
    const std::scoped_lock lock(mutex_);
    settings_ = settings;
}

// The flag is set before done is called, so done already finds the network initialised. The lock
// is released by then, as done may ask isInitialized, which takes it too.
void LocalFirstNetwork::initialize(std::function<void()> done) {
    thread_.post(
        [this, done = std::move(done)] {
            {
                const std::scoped_lock lock(mutex_);
                initialized_ = true;
            }
            done();
        },
        latency_);
}

std::shared_ptr<AdUnit> LocalFirstNetwork::create(AdFormat format, const std::string& unitId, AdListener listener) {
    return std::make_shared<Unit>(*this, format, unitId, std::move(listener));
}

// The format's number picks the name, so the list must keep the order of AdFormat; a number past
// its end throws.
std::string LocalFirstNetwork::testUnit(AdFormat format) const {
    constexpr std::array kSamples{"sample-banner",   "sample-big-banner", "sample-interstitial",
                                  "sample-rewarded", "sample-return",     "sample-rewarded-interstitial"};
    return kSamples.at(static_cast<std::size_t>(format));
}

} // namespace platform
