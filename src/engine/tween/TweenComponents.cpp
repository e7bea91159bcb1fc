/*
 * Turns frame time into eased progress for one node: onAnimate moves a signed run count, folds it
 * by the loop mode and passes the result to apply, which the value tweens blend into a property.
 */
#include "engine/tween/TweenComponents.h"

#include "engine/World.h"
#include "engine/draw/Visual.h"

namespace engine {

void TweenComponent::play(float direction) {
    direction_ = direction;
    enable();
}

void TweenComponent::restart() {
    runs_ = 0;
    waited_ = 0;
    apply(0);
    playForward();
}

void TweenComponent::onAnimate() {
    const float seconds = realTime ? world().clock.realDelta() : world().clock.delta();
    waited_ += seconds;
    if (seconds == 0 || waited_ <= delay.count() + kTimeTolerance) return;

    runs_ += direction_ * (duration > 0s ? seconds / duration.count() : 1);
    const float end = direction_ > 0 ? 1 : 0;
    // Multiplying by the direction lets one test serve both ends: in reverse, runs_ at -0.05 gives
    // (-0.05 - 0) * -1 = 0.05, so the tween has finished and is set to exactly 0.
    const bool finished = loop == Loop::None && (runs_ - end) * direction_ >= -kTimeTolerance;
    if (finished) runs_ = end;
    apply(eased(ease, loopPhase(loop, runs_)));
    if (!finished) return;
    // Disabled before the signal goes out, so a handler that plays the tween again is not switched
    // off afterwards.
    disable();
    onFinished.raise();
}

void AlphaTween::set(float value) { node().get<Visual>().colour.a = value; }

void ColourTween::set(Colour value) { node().get<Visual>().colour = value; }

} // namespace engine
