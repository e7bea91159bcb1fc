#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// Slides up to ask for a rating, until one has been given.
class RatePopup : public Script {
public:
    static constexpr float kHiddenY = -1000;
    static inline Ref<RatePopup> _instance;

    void ShowRatePopup();
    void RateNow();
    void RateLater();

private:
    void onCreate() override { _instance = this; }
};

} // namespace game::Kelvora
