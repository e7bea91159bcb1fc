/*
 * Plays the ward's sounds and keeps its music switch. Both play and keepPlaying check KEY_SOUND
 * first, so with it off they do nothing. The controller survives scene changes and is reached
 * through _instance.
 */
#include "game/shell/sound/SoundController.h"

#include "game/shell/sound/SurgerySoundController.h"

namespace game {

void SoundController::onCreate() {
    node().keepAcrossScenes();
    _instance = this;
}

void SoundController::onFrame() {
    const Keys& keys = world().keys;
    if (keys.wentDown('A')) PlayButtonTapSound();
    if (keys.wentDown('S')) DisableSFXsound();
    if (keys.wentDown('D')) EnableSFXsound();
}

void SoundController::play(const Source& source) {
    if (MyUtils::GetBool(MyConstants::KEY_SOUND)) source->play();
}

void SoundController::keepPlaying(const Source& source) {
    if (MyUtils::GetBool(MyConstants::KEY_SOUND)) source->keepPlaying();
}

void SoundController::DisableBgMusic() {
    StopBgMusic();
    MyUtils::SetBool(MyConstants::KEY_SOUND, false);
}

void SoundController::EnableBgMusic() {
    // The switch goes on first, because PlayBgMusic is silent while it is off.
    MyUtils::SetBool(MyConstants::KEY_SOUND, true);
    PlayBgMusic();
}

// Silences both surgery tunes before the ward's resumes, so two never overlap. It needs both sound
// controllers to exist already.
void WardMusic::onStart() {
    surgerySound().StopBgMusic();
    surgerySound().StopMainMenuMusic();
    wardSound().ResumeBgMusic();
}

} // namespace game
