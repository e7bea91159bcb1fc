/*
 * Turns the share of time passed into the share of the way covered, by a table of curves indexed
 * by `Ease`, and folds repeated runs back into a single one.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Overshoots and settles: at t = 0.5 it gives about 1.23.
float spring(float t) { return 1 - (1 - t) * (1 - t) * std::cos(3.5F * kPi * t * t); }

// Three full swings under a falling envelope, with about 0.95 at t = 1/12.
float punch(float t) { return std::exp2(-6 * t) * std::sin(6 * kPi * t) * 1.35F; }

using Curve = float (*)(float);

// Lambdas, because the GLM functions are templates and the table holds plain function pointers.
#define ENGINE_CURVES(family)                                                                                          \
    [](float t) { return glm::family##EaseIn(t); }, [](float t) { return glm::family##EaseOut(t); },                   \
        [](float t) { return glm::family##EaseInOut(t); }

/// In the order of the enumeration.
const std::array<Curve, 33> kCurves{
    ENGINE_CURVES(quadratic),
    ENGINE_CURVES(cubic),
    ENGINE_CURVES(quartic),
    ENGINE_CURVES(quintic),
    ENGINE_CURVES(sine),
    ENGINE_CURVES(exponential),
    ENGINE_CURVES(circular),
    [](float t) { return t; },
    spring,
    ENGINE_CURVES(bounce),
    ENGINE_CURVES(back),
    ENGINE_CURVES(elastic),
    punch,
};

#undef ENGINE_CURVES

} // namespace

float eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // The ends are exact whatever the curve's rounding; a punch ends back at 0.
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;
    return kCurves.at(static_cast<std::size_t>(ease))(t);
}

float loopPhase(Loop loop, float runs) {
    switch (loop) {
    case Loop::Repeat: return runs - std::floor(runs);
    // Rises and falls in turn: 1.25 runs give 0.75, and 2.25 give 0.25.
    case Loop::PingPong: return 1 - std::abs(runs - 2 * std::floor(runs / 2) - 1);
    case Loop::None: break;
    }
    return std::clamp(runs, 0.F, 1.F);
}

} // namespace engine
