#pragma once

#include "game/ward/lab/InjectionTool.h"
#include "scenes/ward/Tray.h"

/// What the two lab scenes share: the room and the syringe.
namespace scenes {

/// The lab's bench top is at this height.
inline constexpr float kBenchTopY = -150;

void addLabRoom(Node& canvas);

struct SyringeLook {
    /// Its place in the tray.
    Vec2 home;
    /// Where the syringe sits on the blood it draws, and on what it gives the blood to, on the canvas: the plunger
    /// hints go there.
    Vec2 drawsAt;
    Vec2 givesAt;
};

/// The syringe, lying in its tray, with its plunger and its blood. Its hints are for the scene to place, but the
/// plunger's are drawn here.
InjectionTool& addLabSyringe(const Tray& tray, Node& hints, const SyringeLook& look);

} // namespace scenes
