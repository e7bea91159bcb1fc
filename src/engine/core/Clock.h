#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The step in which the app advances the world.
inline constexpr Seconds kFrameTime{1.F / 60};

/// Two times this close are the same time: sixty steps of 1/60 s must count as a whole second.
inline constexpr float kTimeTolerance = 1e-4F;

/// Game time, which `timeScale` slows or stops, and real time, which it doesn't.
class Clock {
public:
    float timeScale = 1;

    void advance(Seconds frameTime) {
        realDelta_ = frameTime.count();
        delta_ = realDelta_ * timeScale;
        realTime_ += realDelta_;
        time_ += delta_;
        ++frame_;
    }

    float delta() const { return delta_; }
    float realDelta() const { return realDelta_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    std::uint64_t frame() const { return frame_; }
    bool isFrozen() const { return delta_ == 0; }

private:
    float delta_ = 0;
    float realDelta_ = 0;
    double time_ = 0;
    double realTime_ = 0;
    std::uint64_t frame_ = 0;
};

} // namespace engine
