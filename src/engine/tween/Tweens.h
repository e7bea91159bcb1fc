#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

#include <functional>

namespace engine {

/// A tween replaces the one of its own kind that is running on its node. Steps of sequences replace nothing.
enum class TweenKind { Move, Rotate, Scale, Fade, CrossFade, SequenceStep };

struct Tween {
    Ref<Node> node;
    TweenKind kind = TweenKind::SequenceStep;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::None;
    bool realTime = false;
    bool runsWhileHidden = false;

    /// When the delay has run out: takes the start value, and may change the duration.
    std::function<void(Tween&)> begin;
    /// With the eased progress.
    std::function<void(float)> apply;
    std::function<void()> complete;
};

/// The core under node tweens, sequences and cross-fades. A tween ends with its node. One of no time and no delay
/// takes its value as it is added.
class Tweens {
public:
    Tweens();
    ~Tweens();

    void add(Tween tween);
    /// Also those still waiting for their delay.
    void stop(const Node& node, TweenKind kind);
    bool has(const Node& node, TweenKind kind) const;

    void advance(const Clock& clock);

private:
    struct Running;

    void begin(Running& tween);
    void advance(Running& tween, float seconds);

    std::vector<std::unique_ptr<Running>> running_;
};

} // namespace engine
