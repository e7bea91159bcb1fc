#pragma once

#include "scenes/blooddraw/Room.h"

/// The patient's arm, close up, for the blood draw and the injection: the belt goes round it, the hand makes a fist
/// and the veins show at the elbow.
namespace scenes::blooddraw {

inline constexpr Vec2 kHandAt{205, -255};
inline constexpr Vec2 kElbowAt{40, 40};
inline constexpr Vec2 kBeltAt{-3, 362};
inline constexpr Vec2 kTrayFinger{70, 100};

/// The room of both arm scenes, with the hand pointing first from the belt tray to the arm, and then at what the
/// scene's own `sweeps` and those of the belt and the swab mean.
RoomLook armRoom(const std::string& swabTray, std::vector<game::HintLanding::Sweep> sweeps);

/// The arm and its belt. Its layers go under `stage`, before the trays.
void addArm(const Room& room);

/// The tray bar, with the belt and swab trays that both arm scenes begin with. Returns the bar.
Node& addArmTrays(const Room& room, const std::string& swabTray, Node& hand);

} // namespace scenes::blooddraw
