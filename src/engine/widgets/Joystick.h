#pragma once

#include "engine/input/TouchEvents.h"

namespace engine {

/// An on-screen stick. Its node's image takes the touch; `knob` follows the finger and springs back.
class Joystick : public TouchEvents {
public:
    Joystick();

    Required<Node> knob{"knob"};
    /// How far the knob goes, which is a full push.
    float reach = 70;

    /// "Horizontal" or "Vertical", from -1 to 1.
    float axis(std::string_view name) const;

private:
    void follow();
    void letGo();
    void onDisable() override { letGo(); }

    Vec2 push_{0, 0};
};

} // namespace engine
