#pragma once

#include "game/Prelude.h"

namespace game {

/// The ward half's start-up: sound is switched on at every launch.
class SplashManager : public Script {
    void onStart() override;
    Routine openMenu();
};

namespace Kelvora {

/// The surgery half's start-up: sound is switched on at the first launch only.
class SplashManager : public Script {
public:
    void ChangeScene();
    void OnAdsInitialise();

private:
    void onStart() override;
};

} // namespace Kelvora
} // namespace game
