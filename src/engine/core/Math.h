#pragma once

#include <chrono>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<float>;
using Vec2 = glm::vec2;
using Colour = glm::vec4;
using Affine = glm::mat3;

inline constexpr Colour kWhite{1, 1, 1, 1};

constexpr Colour rgb(std::uint32_t hex, float alpha = 1) {
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xffU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
}

struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.F; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Vec2 clamp(Vec2 p) const;
    Rect intersection(const Rect& other) const;
};

float length(Vec2 v);
/// `v` shortened to `limit` if it is longer.
Vec2 limitLength(Vec2 v, float limit);
/// `v` turned anticlockwise.
Vec2 rotated(Vec2 v, float degrees);
/// The same direction, from 0 up to 360.
float wrapAngle(float degrees);
/// The shorter way round from one angle to another, -180 to 180.
float turnBetween(float from, float to);

Affine makeAffine(Vec2 position, float degrees, Vec2 scale);
Vec2 transformPoint(const Affine& transform, Vec2 point);
/// True if the transform squashes everything to a line or a point, and so has no inverse.
bool isCollapsed(const Affine& transform);
Vec2 untransformPoint(const Affine& transform, Vec2 point);
/// The upright rectangle around a transformed one.
Rect transformBounds(const Affine& transform, const Rect& rect);

} // namespace engine
