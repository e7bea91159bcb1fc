#pragma once

#include "scenes/pieces/Basics.h"

namespace scenes {

/// The tag of buttons that leave a level unfinished, or leave the game.
inline constexpr const char* kLeavesLevel = "LeavesLevel";

struct ButtonLook {
    std::string name;
    /// These two are symbols of the sheet ui/buttons; an icon with a slash in it is any picture.
    std::string icon;
    std::string base = "small_yellow";
    Vec2 at{0, 0};
    float scale = 1;
    bool leavesLevel = false;
};

/// A button's face holds its base picture, named after its colour, with its icon on it.
inline constexpr Part kButtonBase{"base", 0, {"_green", "_blue", "_red", "_yellow"}};

/// Its icon is the node "Icon".
Button& addButton(Node& parent, const ButtonLook& look);

/// The big green button that leads on. It pulses, and works once.
Button& addNextButton(Node& parent, Vec2 at, std::string name = "NextButton");

/// The way back to the screen before, top left.
Button& addBackButton(Node& parent);

} // namespace scenes
