#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The kinds of ad that the first network serves.
enum class AdFormat { Banner, BigBanner, Interstitial, Rewarded, ReturnToApp, RewardedInterstitial };

/// What happened to one ad of the first network.
enum class AdEvent { Loaded, FailedToLoad, Opening, Closed, FailedToShow, Earned, Impression, Paid };

struct AdNews {
    AdEvent event;
    /// The reason of a failure, or what an ad paid.
    std::string detail{};
};

/// Hears of one ad. The network calls it from a thread of its own, never from the game's.
using AdListener = std::function<void(const AdNews&)>;

/// How the game asks the first network for ads.
struct AdSettings {
    /// -1 leaves it to the network; 0 and 1 say whether the game is meant for children.
    int childDirected = -1;
    std::vector<std::string> testDevices;
    /// The player's answer to the consent question.
    bool personalised = false;
    std::vector<std::string> keywords;
};

/// One ad of the first network. Banners show themselves as they load; full-screen ads wait for `show`.
class AdUnit {
public:
    virtual ~AdUnit() = default;
    virtual void load() {}
    virtual bool isLoaded() const { return false; }
    virtual void show() {}
    /// Takes it off the screen for good.
    virtual void destroy() {}
};

/// The first ad network. This base class has no ads at all.
class FirstAdNetwork {
public:
    virtual ~FirstAdNetwork() = default;
    virtual void configure(const AdSettings& /*settings*/) {}
    // The callbacks and listeners are sinks: a network keeps them for its own thread.
    /// Calls `done` from the network's thread once it is ready.
    virtual void initialize(std::function<void()> /*done*/) {} // NOLINT(performance-unnecessary-value-param)
    virtual std::shared_ptr<AdUnit> create(AdFormat /*format*/, const std::string& /*unitId*/,
                                           AdListener /*listener*/) { // NOLINT(performance-unnecessary-value-param)
        return std::make_shared<AdUnit>();
    }
    /// The unit that always serves a sample of the format.
    virtual std::string testUnit(AdFormat /*format*/) const { return "test"; }
};

/// How a full-screen ad of the second network ended.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

/// Hears of every placement of the second network, from the network's own thread.
class PlacementListener {
public:
    virtual ~PlacementListener() = default;
    virtual void onReady(const std::string& placement) = 0;
    virtual void onError(const std::string& message) = 0;
    virtual void onStart(const std::string& placement) = 0;
    virtual void onFinish(const std::string& placement, ShowResult result) = 0;
};

enum class BannerPlace { TopCentre, BottomCentre };

/// Hears of the second network's banner, from the network's own thread.
class BannerListener {
public:
    virtual ~BannerListener() = default;
    virtual void onLoaded() = 0;
    virtual void onError(const std::string& message) = 0;
    virtual void onClicked() = 0;
    virtual void onShown() = 0;
    virtual void onHidden() = 0;
};

/// The second ad network, which serves full-screen ads by placement. This base class has none.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;
    virtual void initialize(const std::string& /*gameId*/, bool /*testMode*/, bool /*personalised*/) {}
    /// It keeps its listeners as a set: adding one again changes nothing.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void addListener(std::shared_ptr<PlacementListener> /*listener*/) {}
    virtual void load(const std::string& /*placement*/) {}
    virtual bool isReady(const std::string& /*placement*/) const { return false; }
    virtual void show(const std::string& /*placement*/) {}
    virtual void setBannerPlace(BannerPlace /*place*/) {}
    /// A banner is loaded by placement, then shown where `setBannerPlace` said, until it is hidden. The listener
    /// hears of the load, of the show and of what happens to the banner while it is up.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void loadBanner(const std::string& /*placement*/, std::shared_ptr<BannerListener> /*listener*/) {}
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void showBanner(const std::string& /*placement*/, std::shared_ptr<BannerListener> /*listener*/) {}
    virtual void hideBanner() {}
};

} // namespace engine
