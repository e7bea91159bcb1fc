#pragma once

#include "game/Prelude.h"

namespace game {

/// The only door through which the game asks for ads.
class AdsController : public Script {
public:
    static inline Ref<AdsController> Instance;

    void Thread_ShowBanner() {}
    void Thread_HideBanner() {}
    void Thread_ShowBigBanner() {}
    void Thread_HideBigBanner() {}
    void Thread_ShowInterstitial() {}
    void Thread_ShowRewardedVideoAd() {}

private:
    void onCreate() override {
        if (!Instance) Instance = this;
        node().keepAcrossScenes();
    }
};

/// What a scene does as it opens: the big banner of the loading panel gives way to the small one.
/// Without a facade there are just no ads.
inline void showSceneBanner(std::string_view logLine) {
    if (!AdsController::Instance) return;
    AdsController::Instance->Thread_HideBigBanner();
    AdsController::Instance->Thread_ShowBanner();
    log::debug("{}", logLine);
}

} // namespace game
