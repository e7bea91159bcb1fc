#pragma once

namespace engine {

// clang-format off
enum class Ease {
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    Linear, Spring,
    InBounce, OutBounce, InOutBounce,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    /// Swings out and dies away, ending where it began.
    Punch,
};
// clang-format on

/// How far along the way a tween is when `t` (0 to 1) of its time has passed.
float eased(Ease ease, float t);

enum class Loop { None, Repeat, PingPong };

/// Where in its single run (0 to 1) a tween is after `runs` times its duration.
float loopPhase(Loop loop, float runs);

} // namespace engine
