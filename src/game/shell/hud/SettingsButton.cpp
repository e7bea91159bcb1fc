/*
 * Runs the cog menu: the base class keeps the order of steps in each click and leaves the sounds,
 * the slide and the music switch to the two kinds. A cog click flips `settingClick`, which decides
 * whether the buttons slide out or return to zero. The music icon is picked from the stored
 * KEY_SOUND, not from a flag of its own.
 */
#include "game/shell/hud/SettingsButton.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/Addresses.h"

namespace game {

void SettingsCog::onStart() {
    showMusicState();
    // Taken before any click, as the scale that closing returns to.
    setting_size = setting->scale;
}

void SettingsCog::showMusicState() {
    musicBtnImage->picture = MyUtils::GetBool(MyConstants::KEY_SOUND) ? musicOnSprite : musicOffSprite;
}

void SettingsCog::SettingButtonClick() {
    playCogSound();
    // Locked for 0.5 s, by when the cog's two scale tweens, which end after 0.31 s, are over.
    setting->get<Button>().setInteractable(false);
    settingClick = !settingClick;
    const Vec2 size = settingClick ? setting->scale : setting_size;
    tween::scaleTo(*setting, size + 0.1F, {.time = 0.2s, .ease = Ease::OutBack});
    // Starts 0.01 s after the swell ends, so that the two tweens do not drive the scale at once.
    tween::scaleTo(*setting, size, {.time = 0.1s, .ease = Ease::Linear, .delay = 0.21s});
    slideButtons(settingClick);
    after(0.5s, &SettingsCog::EnableSettingsButton);
}

void SettingsCog::MusicBtnClick() {
    playTapSound();
    switchMusic(!MyUtils::GetBool(MyConstants::KEY_SOUND));
    // Must follow the switch, because the icon reads the stored setting.
    showMusicState();
}

void SettingsCog::HomeButtonClick(const std::string& scene) {
    // The time is static, so what is left of it would otherwise carry over into the next scene.
    countdown::time = countdown::kFullTime;
    playTapSound();
    beforeGoingHome();
    world().scenes.load(scene);
}

void SettingsCog::RateButtonClick() {
    playTapSound();
    world().host.links.open(ratePage());
}

void SettingsButton::playTapSound() { wardSound().PlayButtonTapSound(); }

void SettingsButton::slideButtons(bool open) {
    const Ease ease = open ? Ease::OutBack : Ease::InBack;
    tween::moveTo(*home, open ? Vec2(home_offset_X, home_offset) : Vec2(0),
                  {.time = 0.2s, .ease = ease, .delay = 0.1s});
    // The last to arrive, at 0.1 + 0.4 = 0.5 s, just as the cog takes clicks again.
    tween::moveTo(*music, open ? Vec2(music_offset_X, music_offset) : Vec2(0),
                  {.time = 0.4s, .ease = ease, .delay = 0.1s});
}

void SettingsButton::switchMusic(bool on) { on ? wardSound().EnableBgMusic() : wardSound().DisableBgMusic(); }

void SettingsButton::beforeGoingHome() {
    AdsController::Instance->Thread_ShowBanner();
    log::debug("ad will be here as smart banner settingButton");
}

const std::string& SettingsButton::ratePage() const { return addresses().storePage; }

namespace Kelvora {

void SettingsButton::playCogSound() {
    if (SoundController::_SC) surgerySound().PlayClosingSound();
}

void SettingsButton::playTapSound() { surgerySound().PlayButtonTap(); }

void SettingsButton::slideButtons(bool open) {
    const TweenOptions slide{.time = open ? 1.0s : 0.5s, .ease = open ? Ease::OutElastic : Ease::InBack};
    tween::moveTo(*home, {open ? home_offset : 0, 0}, slide);
    tween::moveTo(*music, {open ? music_offset : 0, 0}, slide);
}

void SettingsButton::switchMusic(bool on) {
    if (on) {
        // The music comes back when a scene next asks for it.
        MyUtils::SetBool(MyConstants::KEY_SOUND, true);
        return;
    }
    surgerySound().DisableBgMusic();
    // The ward's tune plays on in a scene that starts none of its own.
    wardSound().StopBgMusic();
}

const std::string& SettingsButton::ratePage() const { return addresses().ratePage; }

} // namespace Kelvora
} // namespace game
