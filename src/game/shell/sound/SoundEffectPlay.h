#pragma once

#include "game/Prelude.h"

namespace game {

/// Plays the blood-draw run's effects, by number, on its node's audio source.
class SoundEffectPlay : public Script {
public:
    /// In the order of their numbers, from 0.
    Clip buttonSound, oxygen_mask, temperature, Heart_Beat, Belt_place, Rub_Sound, Pain, Blood_fill, injection_bottle,
        blood_pressure, congrates_Effect;

    void audioClipSound(int no, Seconds delay) { after(delay, &SoundEffectPlay::audioplaysound, no); }

private:
    void audioplaysound(int number);
};

} // namespace game
