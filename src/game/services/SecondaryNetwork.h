#pragma once

#include "engine/script/MainThreadQueue.h"
#include "game/Prelude.h"

namespace game {

/// Starts the second network once, with the game's id.
class SecondaryNetworkInitializer : public Script {
public:
    static inline bool SecondaryInitialized = false;

    std::string _androidGameId;
    bool _testMode = true;
    /// The game id last handed to the network.
    std::string _gameId;
    Required<MainThreadQueue> mainThread{"mainThread"};

    void InitializeAds();

    void OnAdsReady(const std::string& placement);
    void OnAdsDidError(const std::string& message);
    void OnAdsDidStart(const std::string& /*placement*/) {}
    void OnAdsDidFinish(const std::string& /*placement*/, ShowResult /*result*/) {}

private:
    static inline const ProcessState state{SecondaryInitialized};

    void onCreate() override;

    std::shared_ptr<PlacementListener> listener_;
};

/// A full-screen placement of the second network. After an error it reloads by itself, a few times in a row.
class SecondaryPlacement : public Script {
public:
    std::string _androidAdUnitId;
    /// The placement in use.
    std::string _adUnitId;
    /// A ready report has come since the last error report.
    bool avaliable = false;
    /// How many delayed reloads in a row the errors may start.
    int MaxFail = 3;
    int FailCount = 0;
    Required<MainThreadQueue> mainThread{"mainThread"};

    void LoadAd();
    /// Says whether the network was asked to show it; when it has none ready, it loads one instead.
    bool ShowAd();
    /// The flag, and the network's own answer now.
    bool isReadyNow() const;

    void OnAdsReady(const std::string& placement);
    void OnAdsDidError(const std::string& message);
    virtual void OnAdsDidStart(const std::string& placement) = 0;
    virtual void OnAdsDidFinish(const std::string& placement, ShowResult result) = 0;

    // The network reports through the four above; nothing calls these.
    void OnAdsAdLoaded(const std::string& placement) { OnAdsReady(placement); }
    void OnAdsShowStart(const std::string& placement) const { log::debug("{} starts showing", placement); }
    void OnAdsShowClick(const std::string& placement) const { log::debug("{} was clicked", placement); }

protected:
    explicit SecondaryPlacement(std::string placement) : _androidAdUnitId(std::move(placement)) {}

private:
    void onCreate() override { _adUnitId = _androidAdUnitId; }
    void onStart() override { FailCount = MaxFail; }
    Routine LoadAdWithDelay();

    std::shared_ptr<PlacementListener> listener_;
};

class SecondaryInterstitial : public SecondaryPlacement {
public:
    SecondaryInterstitial() : SecondaryPlacement("Interstitial_Android") {}

    void OnAdsDidStart(const std::string& /*placement*/) override {}
    void OnAdsDidFinish(const std::string& placement, ShowResult result) override;
    void SetOpenApp() {}
};

class SecondaryRewarded : public SecondaryPlacement {
public:
    SecondaryRewarded() : SecondaryPlacement("Rewarded_Android") {}

    void OnAdsDidStart(const std::string& placement) override;
    void OnAdsDidFinish(const std::string& placement, ShowResult result) override;
};

/// Says where the network puts a banner. Nothing in the game asks it for one: this network shows none.
class SecondaryBanner : public Script {
public:
    BannerPlace _bannerPosition = BannerPlace::BottomCentre;
    std::string _androidAdUnitId = "Banner_Android";
    Required<MainThreadQueue> mainThread{"mainThread"};

    void LoadBanner();
    void ShowBannerAd();
    void HideBannerAd();

    void OnBannerLoaded() { log::debug("the banner of {} has loaded", _androidAdUnitId); }
    void OnBannerError(const std::string& message) { log::debug("the banner of {}: {}", _androidAdUnitId, message); }
    void OnBannerClicked() {}
    void OnBannerShown() {}
    void OnBannerHidden() {}

private:
    void onStart() override;

    std::shared_ptr<BannerListener> listener_;
};

} // namespace game
