#pragma once

#include "game/Prelude.h"

namespace game {
namespace Kelvora {

/// On a pupil: it glides towards the finger while a tool is dragged, and back afterwards.
class LookAtMouse : public Script {
public:
    /// The share of the remaining way that it covers in a second.
    float speed = 5;
    /// In world units.
    float maxDistance = 200;
    bool activeEye = false;

    void mouseMovementOn() { activeEye = true; }
    void mouseMovementOff() { activeEye = false; }

private:
    void onEnable() override;
    void onDisable() override;
    void onStart() override { _origin = node().position; }
    void onFrame() override;

    /// The rest spot. It is kept relative to the face, so that the eyes stay in a head that moves.
    Vec2 _origin{0, 0};
};

} // namespace Kelvora

/// Places its node, within limits, at the point of the camera's view whose fractions are the pointer's pixels. Since
/// pixels run far past the 0..1 of fractions, anywhere but at the screen's very left or bottom edge the limits hold
/// it at (`xmax`, `ymax`).
class moveIrish : public Script {
public:
    /// Takes no part.
    float speed = 2;
    float xmin = -16, xmax = 15;
    float ymin = -18, ymax = 16;

private:
    void onFrame() override;
};

} // namespace game
