#pragma once

#include "game/ward/WardTool.h"
#include "scenes/pieces/Basics.h"

namespace scenes {

inline constexpr Vec2 kTrayAt{0, -528};
/// Far enough to the side for a tray to be out of sight on any screen.
inline constexpr Vec2 kTrayAway{860, 0};

struct Tray {
    Node& node;
    /// Where its tools go while they are out. It must lie over the tray.
    Node& handLayer;
};

struct ToolLook {
    std::string name;
    std::string trayArt;
    std::string handArt;
    /// Its place along the tray.
    float x = 0;
    /// Its trigger box. Let it cover both the finger and the working end, since a child may aim with either.
    Rect reach = Rect::around({0, 0}, {100, 100});
    bool armed = false;
    bool pulses = true;
};

/// Gives a tool on a new node of `tray` its pictures, glow, pulse, trigger and drag bindings.
void fitOutTool(const Tray& tray, WardTool& tool, const ToolLook& look);

template <class Tool>
Tool& addTraySlot(const Tray& tray, const ToolLook& look) {
    auto& tool = tray.node.addChild(look.name, {look.x, 0}).add<Tool>();
    fitOutTool(tray, tool, look);
    return tool;
}

/// Where the tool rests on the canvas when its tray is in.
inline Vec2 restingPlace(const WardTool& tool) { return kTrayAt + tool.stationartyPos; }

} // namespace scenes
