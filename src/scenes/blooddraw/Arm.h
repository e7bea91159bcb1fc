#pragma once

#include "scenes/blooddraw/Room.h"

/// The patient in the blood-draw chair, their near arm laid out on its armrest towards the player: the belt goes round
/// the upper arm, the hand makes a fist and the veins show. The stage is drawn small, so that the whole patient fits
/// above the arm that the scripts' numbers lay out.
namespace scenes::blooddraw {

inline constexpr float kArmStageScale = 0.72F;
inline constexpr Vec2 kArmStageAt{0, -120};
inline constexpr Vec2 kHandAt{228, -208};
/// The crease of the elbow, where the needle of the blood draw goes in.
inline constexpr Vec2 kElbowAt{52, 18};
inline constexpr Vec2 kBeltAt{-3, 362};
inline constexpr Vec2 kTrayFinger{70, 100};

/// The room of both arm scenes, with the hand pointing first from the belt tray to the arm, and then at what the
/// scene's own `sweeps` and those of the belt and the swab mean.
RoomLook armRoom(const std::string& swabTray, std::vector<game::HintLanding::Sweep> sweeps);

/// The patient, the armrest, the arm and its belt, with the swab's spot at `swabAt`. They go under `stage`, before
/// the trays.
void addArm(const Room& room, Vec2 swabAt);

/// The tray bar, with the belt and swab trays that both arm scenes begin with. Returns the bar.
Node& addArmTrays(const Room& room, const std::string& swabTray, Node& hand);

/// The node of the instruments that the trays hand out. It cuts nothing off, so that a tool held near the side of a
/// wide screen stays whole.
Node& addInstrumentLayer(const Room& room);

} // namespace scenes::blooddraw
