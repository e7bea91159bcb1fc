#pragma once

#include "scenes/pieces/Basics.h"

/// The ward patients' arms and hands, palm up, lying on an armrest.
namespace scenes {

/// An arm's pivot is the crease of its elbow, and its hand joins it this far along.
inline constexpr float kWristOnArm = 200;
/// From the wrist to the middle of the palm.
inline constexpr float kPalmMiddle = 62;

std::string armArt(int patient);
/// The arm of a patient who sits behind it: it starts at their shoulder rather than off screen.
std::string seatedArmArt(int patient);
/// Frame 0 is the open hand; frames 1 to 4 close it into a fist. Its pivot is the wrist.
std::string handFrame(int patient, int frame);

} // namespace scenes
