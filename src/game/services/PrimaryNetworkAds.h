#pragma once

#include "engine/script/MainThreadQueue.h"
#include "game/Prelude.h"

namespace game {

/// The first ad network: a small banner at the top, a big banner at the bottom, an interstitial, a rewarded video
/// and the return-to-app ad. Each format tries its unit ids in order until one loads.
class PrimaryNetworkAds : public Script {
public:
    /// A format's unit ids, and where its next request starts among them.
    struct Waterfall {
        AdFormat format;
        std::vector<std::string> ids;
        int current = 0;
        /// The ad of the latest request.
        std::shared_ptr<AdUnit> ad;
    };

    static inline bool PrimaryInitialized = false;

    Waterfall banner{AdFormat::Banner};
    Waterfall bigBanner{AdFormat::BigBanner};
    Waterfall interstitial{AdFormat::Interstitial};
    Waterfall rewarded{AdFormat::Rewarded};
    Waterfall appOpen{AdFormat::ReturnToApp};
    /// Every request uses the network's sample unit of its format instead.
    bool testAds = false;
    std::vector<std::string> testDevices;
    std::string keyword;
    /// Where the network's news is heard.
    Required<MainThreadQueue> mainThread{"mainThread"};

    bool interstitialAvaliable = false;
    bool rewardedAvaliable = false;
    /// The loaded return-to-app ad, if there is one.
    std::shared_ptr<AdUnit> appOpenAd;
    bool isShowingAppOpenAd = false;
    std::shared_ptr<AdUnit> rewardedInterstitialAd;

    void RequestBannerAd() { request(banner); }
    void RequestBigBannerAd() { request(bigBanner); }
    void RequestAndLoadInterstitialAd() { request(interstitial); }
    void RequestAndLoadRewardedAd() { request(rewarded); }
    void RequestAndLoadAppOpenAd() { request(appOpen); }
    void DestroyBannerAd() { destroy(banner.ad); }
    void DestroyBigBannerAd() { destroy(bigBanner.ad); }
    void DestroyInterstitialAd() { destroy(interstitial.ad); }
    /// After a moment, unless one has loaded meanwhile.
    void RequestAndLoadADWithDelay() { start(&PrimaryNetworkAds::requestLater, &interstitial); }
    void LoadRewardedAdWithDelay() { start(&PrimaryNetworkAds::requestLater, &rewarded); }

    void ShowInterstitialAd();
    void ShowRewardedAd();
    /// A rewarded interstitial, which nothing in the game asks for: it is the network's sample, and what it tells
    /// only goes to the log.
    void RequestAndLoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    /// On a return to the game.
    void ShowAppOpenAd();

private:
    static inline const ProcessState state{PrimaryInitialized};

    void onCreate() override;
    void onDestroy() override;
    void onAppPause(bool paused) override;

    void request(Waterfall& format);
    /// Hands what the network tells of an ad of that kind to `hear`, on the main thread.
    AdListener listenerFor(AdFormat kind);
    void hear(AdFormat kind, const AdNews& news);
    void hearAppOpen(const AdNews& news);
    Waterfall& waterfall(AdFormat format);
    static void destroy(std::shared_ptr<AdUnit>& ad);
    Routine ChnageOpenApp(Seconds delay);
    Routine requestLater(Waterfall* format);
};

} // namespace game
