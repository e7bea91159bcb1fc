/*
 * Puts an AudioSource and the effect script on one node, and names the clips for the script's
 * slots. A slot's name need not match its clip: Pain is a voice, and congrates_Effect a fanfare.
 */
#include "scenes/pieces/SoundEffects.h"

namespace scenes {

SoundEffectPlay& addSoundEffects(Node& root) {
    Node& node = root.addChild("SoundEffects");
    node.add<AudioSource>();
    auto& effects = node.add<SoundEffectPlay>();
    effects.buttonSound = "ui/tap";
    effects.oxygen_mask = "tools/breathing";
    effects.temperature = "ui/beep";
    effects.Heart_Beat = "tools/heartbeat";
    effects.Belt_place = "tools/place";
    effects.Rub_Sound = "tools/rub";
    effects.Pain = "voice/ouch";
    effects.Blood_fill = "tools/fill";
    effects.injection_bottle = "tools/clink";
    effects.blood_pressure = "tools/pump";
    effects.congrates_Effect = "ui/fanfare";
    return effects;
}

} // namespace scenes
