#pragma once

#include "scenes/pieces/Basics.h"

/// Small movements that bring a scene to life. Each works from the pose that the node has when it is called.
namespace scenes {

ScaleTween& pulse(Node& node, float amount = 1.12F, Seconds time = 0.45s);
PositionTween& bob(Node& node, Vec2 by, Seconds time);
AngleTween& sway(Node& node, float degrees, Seconds time);
/// One turn clockwise in `time`, for ever.
void spin(Node& node, Seconds time);
/// Grows from nothing whenever it is shown, after `delay`.
void popIn(Node& node, Seconds delay = 0s);
/// Puts the node at `from`, with a tween to `to` that waits to be played.
PositionTween& slide(Node& node, Vec2 from, Vec2 to, Seconds time = 0.5s, Ease ease = Ease::OutBack);

} // namespace scenes
