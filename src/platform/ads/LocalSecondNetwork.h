#pragma once

#include "engine/host/AdNetworks.h"
#include "engine/host/Device.h"
#include "platform/ads/AdStage.h"
#include "platform/ads/EventThread.h"
#include "platform/ads/Failures.h"

#include <optional>

namespace platform {

/// The second ad network, on this machine: full-screen cards by placement, told of to every listener from a thread
/// of its own, and a small banner.
class LocalSecondNetwork final : public engine::SecondAdNetwork {
public:
    /// Without a network it has no ads to give.
    /// A held network tells nothing until `settle`.
    LocalSecondNetwork(AdStage& stage, const engine::Device& device, std::chrono::milliseconds latency, bool held,
                       std::set<std::string> videoPlacements = {"Rewarded_Android"});
    ~LocalSecondNetwork() override;

    /// For tests.
    Failures failures;
    /// Waits until all that is due has been told.
    void settle() { thread_.settle(); }
    /// Tells every listener of an error, as the network does when something goes wrong on its side.
    void reportError(const std::string& message);
    int loadsOf(const std::string& placement) const;
    std::string gameId() const;
    bool isPersonalised() const;

    void initialize(const std::string& gameId, bool testMode, bool personalised) override;
    void addListener(std::shared_ptr<engine::PlacementListener> listener) override;
    void load(const std::string& placement) override;
    bool isReady(const std::string& placement) const override;
    void show(const std::string& placement) override;
    void setBannerPlace(engine::BannerPlace place) override;
    void loadBanner(const std::string& placement, std::shared_ptr<engine::BannerListener> listener) override;
    void showBanner(const std::string& placement, std::shared_ptr<engine::BannerListener> listener) override;
    void hideBanner() override;

private:
    void tellAll(const std::function<void(engine::PlacementListener&)>& report);
    void loadNow(const std::string& placement);
    void showNow(const std::string& placement);
    /// Why nothing can be loaded now, if nothing can.
    std::optional<std::string> loadFailure(const std::string& placement);
    void showBannerNow(const std::string& placement, const std::shared_ptr<engine::BannerListener>& listener);
    void hideBannerNow();

    AdStage& stage_;
    const engine::Device& device_;
    std::chrono::milliseconds latency_;
    std::set<std::string> videoPlacements_;
    mutable std::mutex mutex_;
    std::string gameId_;
    bool personalised_ = false;
    bool initialized_ = false;
    std::set<std::shared_ptr<engine::PlacementListener>> listeners_;
    std::set<std::string> ready_;
    std::map<std::string, int> loads_;
    engine::BannerPlace bannerPlace_ = engine::BannerPlace::BottomCentre;
    /// Only the network's thread touches these.
    std::set<std::string> loadedBanners_;
    std::optional<int> shownBanner_;
    std::shared_ptr<engine::BannerListener> shownBannerListener_;
    /// Last, so that it stops before the rest goes.
    EventThread thread_;
};

} // namespace platform
