#pragma once

#include "game/services/AdsController.h"

namespace game {

enum class Interstitial { Show, Skip };

/// The pause before a screen opens: the loading panel with the big banner, after 1.5 s perhaps an interstitial, and
/// then `rest` more.
inline Routine loadingBreak(Ref<Node> panel, Interstitial interstitial, Seconds rest) {
    panel->show();
    AdsController::Instance->Thread_ShowBigBanner();
    co_await wait(1.5s);
    if (interstitial == Interstitial::Show) AdsController::Instance->Thread_ShowInterstitial();
    co_await wait(rest);
}

} // namespace game
