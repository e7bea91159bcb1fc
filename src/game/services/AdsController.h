#pragma once

#include "engine/script/MainThreadQueue.h"
#include "game/Prelude.h"

namespace game {

class PrimaryNetworkAds;
class SecondaryInterstitial;
class SecondaryRewarded;

/// Which network is tried first.
enum class Priority { Secondary = 0, Primary = 1 };

/// The platform reports that a network can be reached.
bool isOnline();

/// The only door through which the game asks for ads. Each of the six requests only queues its work for the next
/// frame, and none reports back; before the consent question has been answered the work waits.
class AdsController : public Script {
public:
    static inline Ref<AdsController> Instance;
    /// The analytics start has been asked for.
    static inline bool AnalyticsInitialized = false;
    /// The first network may show its return-to-app ad at the next return to the game.
    static inline bool showOpenApp = true;

    Priority InterstitialAdPriority = Priority::Primary;
    Priority RewardedAdPriority = Priority::Primary;
    /// These three children wait, hidden, until the consent question has been answered.
    Required<Node> PrimaryNetworkObject{"PrimaryNetworkObject"};
    Required<Node> SecondaryNetworkObject{"SecondaryNetworkObject"};
    Required<Node> ThreadDispatcher{"ThreadDispatcher"};
    /// The consent dialog, if there is one.
    Ref<Node> Consent;
    /// Found among the children if the scene data leaves them empty.
    Ref<PrimaryNetworkAds> primaryNetwork;
    Ref<SecondaryInterstitial> secondaryInterstitial;
    Ref<SecondaryRewarded> secondaryRewarded;
    /// Every request posts through it from the first scene on, so the scene data must set it.
    Required<MainThreadQueue> Dispatcher{"Dispatcher"};

    void Thread_ShowBanner();
    void Thread_HideBanner();
    void Thread_ShowBigBanner();
    void Thread_HideBigBanner();
    void Thread_ShowInterstitial();
    void Thread_ShowRewardedVideoAd();

    // Nothing in the game asks for these.
    void Thread_RequestInterstitial() { post(&AdsController::requestInterstitial); }
    void Thread_RequestBanner() { post(&AdsController::requestBanner); }
    void Thread_ShowAppOpenAd() { post(&AdsController::OpenApp); }
    void OpenApp();
    /// Whatever its name says, it is the small banner that goes.
    void DestroyInterstitial() { hideBanner(); }

    /// A rewarded video of either network has been watched to the end.
    void RewardEarned();
    /// No network can show a rewarded video now. The player who asked for one is not left waiting for an ad that
    /// will never come: a level whose clock has run out must still be one that can be finished.
    void RewardWithoutVideo();
    bool allAdsLoaded() const;

private:
    static inline const ProcessState state{Instance, AnalyticsInitialized, showOpenApp};

    void onCreate() override;
    void onStart() override { start(&AdsController::startUp); }
    Routine startUp();
    Routine LoadADs();
    void InitializeAnalytics();
    void post(void (AdsController::*work)());

    void showBanner();
    void hideBanner();
    void showBigBanner();
    void hideBigBanner();
    void ShowInterstitial();
    void ShowRewardedVideoAd();
    void requestInterstitial();
    void requestBanner();
};

/// Scene data may carry these two; they do nothing.
struct AdsCall : Script {};
struct featureAds : Script {};

/// Makes one of the six requests of the facade, if there is one: without a facade there are just no ads.
inline void askAds(void (AdsController::*request)()) {
    if (AdsController::Instance) (AdsController::Instance.get()->*request)();
}

/// What a scene does as it opens: the big banner of the loading panel gives way to the small one.
inline void showSceneBanner(std::string_view logLine) {
    if (!AdsController::Instance) return;
    AdsController::Instance->Thread_HideBigBanner();
    AdsController::Instance->Thread_ShowBanner();
    log::debug("{}", logLine);
}

} // namespace game
