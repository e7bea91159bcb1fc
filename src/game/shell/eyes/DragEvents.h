#pragma once

#include "game/Prelude.h"

/// Raised by tools at the start and the end of every drag, whether or not the tool moves. The patient's eyes listen.
namespace game::dragEvents {

inline Signal eyemoveOn, eyemoveoof;            // the blood-draw trays
inline Signal BpTooleyemove, BpTooleyeDontmove; // the cuff
inline Signal thermoEyeOn, thermoEyeOff;        // the thermometer
inline Signal sthethoEyeOn, sthethoEyeOff;      // the stethoscope
inline Signal oxygenToolEyOn, oxygenToolEyOff;  // the oxygen mask
inline Signal tabletToolEyOn, tabletToolEyOff;  // the tablet
inline Signal EyeiceEyeOn, EyeiceEyeOff;        // the sprite tools of the operations

} // namespace game::dragEvents
