/*
 * Plays a clip by its number as a one-shot; a number outside 0 to 10 is ignored.
 */
#include "game/shell/sound/SoundEffectPlay.h"

#include <array>

namespace game {

void SoundEffectPlay::audioplaysound(int number) {
    // The order here is the numbering: 3 is Heart_Beat.
    const std::array clips{&buttonSound, &oxygen_mask, &temperature,      &Heart_Beat,     &Belt_place,      &Rub_Sound,
                           &Pain,        &Blood_fill,  &injection_bottle, &blood_pressure, &congrates_Effect};
    if (number >= 0 && number < std::ssize(clips)) node().get<AudioSource>().playOneShot(*clips[number]);
}

} // namespace game
