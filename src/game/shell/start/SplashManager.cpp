/*
 * Holds two start-up scripts that prepare stored preferences and, after a short wait, load the
 * scene at the same build index. One turns both sound flags on at each start; the other does so
 * only on a first launch, and also recounts the levels played.
 */
#include "game/shell/start/SplashManager.h"

#include "game/services/AdsController.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr int kMainMenuIndex = 1;

void switchSoundOn() {
    MyUtils::SetBool(MyConstants::KEY_SOUND, true);
    MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, true);
}

} // namespace

void SplashManager::onStart() {
    // The routine waits 0.3 s before it loads, so the sound flags are stored before the menu
    // opens.
    start(&SplashManager::openMenu);
    switchSoundOn();
}

Routine SplashManager::openMenu() {
    co_await wait(0.3s);
    world().scenes.load(kMainMenuIndex);
}

namespace Kelvora {

void SplashManager::onStart() {
    using Keys = MyConstants;
    // The flag means that a first launch has already happened: anything but a stored 1 counts as
    // the first.
    if (!MyUtils::GetBool(Keys::KEY_IS_APP_LAUNCHED_FIRST_TIME)) {
        switchSoundOn();
        MyUtils::SetBool(Keys::KEY_IS_APP_LAUNCHED_FIRST_TIME, true);
    }
    constexpr std::array kCounted{Keys::ASTHMA_PLAYED, Keys::EYE_PLAYED,          Keys::HEAD_PLAYED,
                                  Keys::KNEE_PLAYED,   Keys::STOMACH_PLAYED,      Keys::BLOOD_PLAYED,
                                  Keys::throat_PLAYED, Keys::RIB_PLAYED,          Keys::footSurgery,
                                  Keys::kanch_foot,    Keys::heart_angina_played, Keys::heart_block_played};
    // Counted afresh from the flags instead of added to, so replaying a level can't raise it.
    // Three flags at 1 store 3.
    MyUtils::SetInt(Keys::LEVELS_PLAYED, static_cast<int>(std::ranges::count_if(kCounted, MyUtils::GetBool)));
    after(0.5s, &SplashManager::ChangeScene);
}

void SplashManager::ChangeScene() { world().scenes.load(kMainMenuIndex); }

void SplashManager::OnAdsInitialise() {
    AdsController::Instance->Thread_ShowBanner();
    log::debug("ads are ready");
}

} // namespace Kelvora
} // namespace game
