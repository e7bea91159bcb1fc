/*
 * Small geometry helpers for rectangles, angles in degrees and 2D transforms held in 3x3 matrices.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/glm.hpp>

namespace engine {

Vec2 Rect::clamp(Vec2 p) const { return glm::clamp(p, min, max); }

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(min, other.min);
    // Rectangles that don't meet give an empty one, never a negative size: 0 to 2 and 5 to 8 give
    // 5 to 5.
    return {low, glm::max(low, glm::min(max, other.max))};
}

float length(Vec2 v) { return glm::length(v); }

Vec2 limitLength(Vec2 v, float limit) {
    const float actual = glm::length(v);
    return actual > limit ? v * (limit / actual) : v;
}

Vec2 rotated(Vec2 v, float degrees) { return transformPoint(makeAffine({0, 0}, degrees, {1, 1}), v); }

float wrapAngle(float degrees) { return glm::mod(degrees, 360.F); }

float turnBetween(float from, float to) {
    const float turn = to - from;
    if (std::abs(turn) <= 180) return turn;
    // From 350 to 10 the plain difference is -340; adding 180 gives -160, which wraps to 200, and
    // taking 180 off leaves 20.
    return wrapAngle(turn + 180) - 180;
}

Affine makeAffine(Vec2 position, float degrees, Vec2 scale) {
    const float c = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    const float s = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    // The matrix is filled column by column: the turned x axis, the turned y axis, then the
    // position.
    return {c * scale.x, s * scale.x, 0, -s * scale.y, c * scale.y, 0, position.x, position.y, 1};
}

Vec2 transformPoint(const Affine& transform, Vec2 point) { return {transform * glm::vec3(point, 1)}; }

bool isCollapsed(const Affine& transform) { return std::abs(glm::determinant(glm::mat2(transform))) < 1e-14F; }

Vec2 untransformPoint(const Affine& transform, Vec2 point) {
    // The transform must not be collapsed, since its 2x2 part is inverted.
    return glm::inverse(glm::mat2(transform)) * (point - Vec2(transform[2]));
}

Rect transformBounds(const Affine& transform, const Rect& rect) {
    const Vec2 half = rect.size() / 2.F;
    // Absolute values add up the furthest reach of the corners: a 4x2 rectangle turned by 90
    // degrees reaches 1 across and 2 up, so its bounds are 2x4.
    const Vec2 reach = glm::abs(Vec2(transform[0])) * half.x + glm::abs(Vec2(transform[1])) * half.y;
    return Rect::around(transformPoint(transform, rect.centre()), reach * 2.F);
}

} // namespace engine
