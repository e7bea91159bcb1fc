/*
 * Runs the music switch and the folding settings menu. The switch is read from the preferences at
 * the start, and each press writes it back and updates the icon. A press on the settings button
 * locks that button and slides the other two with tween components; the slide that ends last
 * unlocks it and removes both tweens.
 */
#include "game/blooddraw/BloodDrawMenu.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"

namespace game {
namespace {

constexpr Seconds kSlideTime = 0.2s;

Image& soundIcon() { return getNode("SoundButton").descendant("Icon").get<Image>(); }

void showMusicSwitch(int music) {
    if (music == 0) soundIcon().picture = "UI/sound_on";
    if (music == 1) soundIcon().picture = "UI/sound_off";
}

} // namespace

void BloodDrawMenu::onStart() {
    BloodDrawScript::onStart();
    const int music = preferences().getInt(kMusicKey);
    showMusicSwitch(music);
    // The run's tune takes over from the others while it lasts, if the player wants music at all.
    wardSound().StopBgMusic();
    surgerySound().StopBgMusic();
    surgerySound().StopMainMenuMusic();
    // The stored switch and the player's general sound setting must both allow the tune.
    if (music == 0 && MyUtils::GetBool(MyConstants::KEY_SOUND)) getNode("BackgroundMusic").get<AudioSource>().play();
}

void BloodDrawMenu::musicButton(const Ref<Node>& /*image*/) {
    playSound(kButtonSound);
    log::debug("Music");
    auto& music = getNode("BackgroundMusic").get<AudioSource>();
    // Any stored value other than 0 counts as off and turns to 0, so a press always leaves 0 or 1.
    const int switchedOff = preferences().getInt(kMusicKey) != 0 ? 0 : 1;
    switchedOff == 0 ? music.keepPlaying() : music.pause();
    preferences().setInt(kMusicKey, switchedOff);
    showMusicSwitch(switchedOff);
}

void BloodDrawMenu::settingBtnClick() {
    playSound(kButtonSound);
    // Stays locked until settigAnimFinish, since a press in mid-slide would add a second position
    // tween to each button.
    getNode("SettingButton").get<Button>().setInteractable(false);
    // The flag starts true, so the first press makes it false and unfolds the menu.
    settingClick = !settingClick;
    if (!settingClick) {
        slide("HomeButton", kHomeUnfolded, 0s, false);
        slide("SoundButton", kMusicUnfolded, 0.4s, true);
    } else {
        const Vec2 folded = getNode("SettingButton").position;
        // The buttons go in turn, and `finishes` belongs to the one with the 0.4 s delay: it ends
        // at 0.6 s, the other at 0.4 s here and at 0.2 s when unfolding.
        slide("HomeButton", folded, 0.4s, true);
        slide("SoundButton", folded, 0.2s, false);
    }
}

void BloodDrawMenu::slide(std::string_view button, Vec2 to, Seconds delay, bool finishes) {
    Node& node = getNode(button);
    // The start is the button's position at the time of the call, not after the delay.
    auto& tween = node.add<PositionTween>(node.position, to, TweenTiming{.duration = kSlideTime, .delay = delay});
    if (finishes) tween.onFinished.add(*this, &BloodDrawMenu::settigAnimFinish);
}

void BloodDrawMenu::settigAnimFinish() {
    getNode("SettingButton").get<Button>().setInteractable(true);
    for (const char* button : {"HomeButton", "SoundButton"})
        if (auto* slide = getNode(button).find<PositionTween>()) slide->remove();
}

} // namespace game
