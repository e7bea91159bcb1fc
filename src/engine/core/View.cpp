/*
 * Converts between screen pixels, canvas units and world units, with one scale for both axes so
 * that nothing is stretched.
 */
#include "engine/core/View.h"

#include <algorithm>

namespace engine {

// The smaller ratio wins so that the whole canvas fits: a 1440 by 3200 screen gives min(2, 2.5) =
// 2, and so shows 720 by 1600 units.
float View::pixelsPerUnit() const { return std::min(screenSize.x / kCanvasSize.x, screenSize.y / kCanvasSize.y); }

Rect View::visible() const {
    return Rect::around({0, 0}, screenSize / pixelsPerUnit()).intersection(Rect::around({0, 0}, kWidestView));
}

Vec2 View::screenToCanvas(Vec2 pixel) const { return (pixel - screenSize / 2.F) * Vec2(1, -1) / pixelsPerUnit(); }

Vec2 View::canvasToScreen(Vec2 canvas) const { return canvas * pixelsPerUnit() * Vec2(1, -1) + screenSize / 2.F; }

Vec2 View::canvasToScreenUp(Vec2 canvas) const {
    const Vec2 pixel = canvasToScreen(canvas);
    return {pixel.x, screenSize.y - pixel.y};
}

Vec2 View::viewportToWorld(Vec2 fraction) const {
    const Rect seen = visibleWorld();
    return seen.min + seen.size() * fraction;
}

} // namespace engine
