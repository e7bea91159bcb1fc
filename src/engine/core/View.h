#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The part of the canvas that every screen shows, and the most that any screen shows.
inline constexpr Vec2 kCanvasSize{720, 1280};
inline constexpr Vec2 kWidestView{960, 1600};

inline constexpr float kDefaultCameraSize = 5;
/// Canvas units in a world unit at the default camera size; sprites are drawn to this measure.
inline constexpr float kCanvasPerWorldUnit = 128;

/// How screen pixels (origin top left, y down), canvas units and world units (both centred, y up) line up.
struct View {
    Vec2 screenSize = kCanvasSize;
    /// Half the canvas's height in world units.
    float cameraSize = kDefaultCameraSize;

    float pixelsPerUnit() const;
    /// What can be seen, in canvas units. Screen beyond it is covered by bars.
    Rect visible() const;
    Rect visibleWorld() const { return {toWorld(visible().min), toWorld(visible().max)}; }

    float worldPerUnit() const { return 2 * cameraSize / kCanvasSize.y; }
    Vec2 toWorld(Vec2 canvas) const { return canvas * worldPerUnit(); }
    Vec2 toCanvas(Vec2 world) const { return world / worldPerUnit(); }
    Vec2 screenToCanvas(Vec2 pixel) const;
    Vec2 canvasToScreen(Vec2 canvas) const;
    /// The same pixel counted from the screen's bottom left, y up, the way viewport fractions run.
    Vec2 canvasToScreenUp(Vec2 canvas) const;
    /// A fraction of the camera's view, (0, 0) at its bottom left and (1, 1) at its top right, in world units.
    /// Fractions past 0..1 lie outside the view.
    Vec2 viewportToWorld(Vec2 fraction) const;
};

} // namespace engine
