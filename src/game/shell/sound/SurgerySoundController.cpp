/*
 * Plays the surgery sounds through small helpers that check a stored switch first: SFX_KEY_SOUND
 * for effects, KEY_SOUND for the two tunes. The first controller stays in _SC across scenes, and
 * the switches live in MyUtils, outside it.
 */
#include "game/shell/sound/SurgerySoundController.h"

namespace game::Kelvora {
namespace {

bool effectsOn() { return MyUtils::GetBool(MyConstants::SFX_KEY_SOUND); }

} // namespace

void SoundController::onCreate() {
    // Runs before the check for an earlier controller, so even a copy that destroys itself turns
    // the effects back on.
    EnableSFXsound();
    if (_SC) {
        node().destroy();
        return;
    }
    node().keepAcrossScenes();
    _SC = this;
}

void SoundController::play(const Source& source) {
    if (effectsOn()) source->play();
}

void SoundController::keepPlaying(const Source& source) {
    if (effectsOn()) source->keepPlaying();
}

void SoundController::playOneShot(const Source& source) {
    if (effectsOn()) source->playOneShot(source->clip);
}

// The old tune stops even with the music off. A new tune that is already playing goes on instead
// of starting over.
void SoundController::changeTune(const Source& from, const Source& to) {
    from->stop();
    if (MyUtils::GetBool(MyConstants::KEY_SOUND)) to->keepPlaying();
}

void SoundController::DisableBgMusic() {
    MyUtils::SetBool(MyConstants::KEY_SOUND, false);
    StopBgMusic();
    StopMainMenuMusic();
}

void SoundController::ClockBeapingOn() {
    // Plays whatever the switches say, and does nothing when no source is set.
    if (_ClockBeap) _ClockBeap->play();
    log::debug("Clock sound Called ");
}

void SoundController::PlayAppreciateSound() {
    // With no voices there is no index to draw.
    if (!effectsOn() || appriciateSounds.empty()) return;
    // Some steps praise twice in a row, and two voices at once can't be understood.
    for (const Source& voice : appriciateSounds) voice->stop();
    appriciateSounds[world().chance.below(0, static_cast<int>(appriciateSounds.size()))]->play();
}

} // namespace game::Kelvora
