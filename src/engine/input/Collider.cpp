/*
 * Tests the point in the box's own units; a collapsed transform, which can't be undone, contains
 * nothing.
 */
#include "engine/input/Collider.h"

namespace engine {

bool Collider::contains(Vec2 worldPoint) const {
    const Affine toWorld = node().toWorld();
    return !isCollapsed(toWorld) && Rect::around(offset, size).contains(untransformPoint(toWorld, worldPoint));
}

} // namespace engine
