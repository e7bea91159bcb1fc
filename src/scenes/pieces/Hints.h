#pragma once

#include "scenes/pieces/Basics.h"

/// Hints show what to do for as long as their node is shown. They start hidden, take no touches, and are in canvas
/// units: see addAmongSprites.
namespace scenes {

/// A hand that taps at `at`.
Node& addTapHint(Node& parent, Vec2 at, std::string name = "TapHint");
/// A hand that goes from `from` along a dotted trail to a ring at `to`.
Node& addDragHint(Node& parent, Vec2 from, Vec2 to, std::string name = "DragHint");
/// A hand that follows an arrow from `from` to `to`: for plungers, cuts and other strokes.
Node& addStrokeHint(Node& parent, Vec2 from, Vec2 to, std::string name = "StrokeHint");
/// A hand that rubs from side to side over `at`.
Node& addRubHint(Node& parent, Vec2 at, std::string name = "RubHint");
/// A turning ring that marks where a tool belongs.
Node& addRingHint(Node& parent, Vec2 at, std::string name = "RingHint");

/// The pointing hand alone, shown, with its fingertip at `at`.
Image& addHand(Node& parent, Vec2 at, std::string name = "Hand");

} // namespace scenes
