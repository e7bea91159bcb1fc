/*
 * Lays steps end to end by adding each at once as a tween of its own, delayed by the length of all
 * before it.
 */
#include "engine/tween/Sequence.h"

#include "engine/World.h"

namespace engine {

Sequence& Sequence::pause(Seconds time) {
    length_ += time;
    return *this;
}

Sequence& Sequence::call(std::function<void()> action) {
    // A step of no time that does its work in `begin`, so it does not lengthen the sequence.
    return append(0s, Ease::Linear, [action = std::move(action)](Tween&) { action(); });
}

void Sequence::stopAll(const Node& owner) { world().tweens.stop(owner, TweenKind::SequenceStep); }

Sequence& Sequence::append(Seconds time, Ease ease, std::function<void(Tween&)> begin) {
    // After steps of 0.3s and 0.5s the next is delayed by 0.8s; its own time is added only
    // afterwards.
    world().tweens.add({.node = owner_,
                        .delay = length_.count(),
                        .duration = time.count(),
                        .ease = ease,
                        .realTime = realTime_,
                        .runsWhileHidden = true,
                        .begin = std::move(begin)});
    return pause(time);
}

} // namespace engine
