#pragma once

#include "game/ward/lab/InjectionTool.h"
#include "scenes/ward/Tray.h"

/// What the two lab scenes share: the room and the syringe.
namespace scenes {

/// How far the needle's tip is from the syringe's pivot.
inline constexpr float kNeedleLength = 165;

void addLabRoom(Node& canvas);

struct SyringeLook {
    /// Its place in the tray.
    Vec2 home;
    /// Where the syringe sits on the blood that it draws, on the canvas: the hint to pull its plunger goes there.
    Vec2 drawsAt;
};

/// The syringe, lying in its tray, with its plunger and its blood. Its hints are for the scene to place, but for the
/// one that shows how to pull the plunger.
InjectionTool& addLabSyringe(const Tray& tray, Node& hints, const SyringeLook& look);

} // namespace scenes
