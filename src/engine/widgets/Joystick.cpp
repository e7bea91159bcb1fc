/*
 * Converts the pointer's world position into the node's own units, keeps it within reach, and uses
 * that one offset both to place the knob and to work out the push.
 */
#include "engine/widgets/Joystick.h"

#include "engine/World.h"

namespace engine {

Joystick::Joystick() {
    pressed.add(*this, &Joystick::follow);
    dragged.add(*this, &Joystick::follow);
    released.add(*this, &Joystick::letGo);
}

float Joystick::axis(std::string_view name) const {
    if (name == "Horizontal") return push_.x;
    if (name == "Vertical") return push_.y;
    throw SceneError("a joystick has no axis '" + std::string(name) + "'");
}

void Joystick::follow() {
    knob->position = limitLength(untransformPoint(node().toWorld(), world().pointer.worldPosition()), reach);
    // With a reach of 70, a finger 140 units to the right leaves the knob at 70 and the push at 1.
    // The reach must not be zero.
    push_ = knob->position / reach;
}

void Joystick::letGo() { push_ = knob->position = {0, 0}; }

} // namespace engine
