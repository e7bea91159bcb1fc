/*
 * Places the node in the closed pose at creation; each toggle then flips the state first and
 * tweens position and scale together, with the same timing, towards the pose that the new state
 * names.
 */
#include "engine/widgets/SlidingPanel.h"

#include "engine/tween/NodeTweens.h"

namespace engine {

void SlidingPanel::onCreate() {
    node().position = closed.position;
    node().setScale(closed.scale);
}

void SlidingPanel::toggle() {
    isOpen_ = !isOpen_;
    const Pose& pose = isOpen_ ? open : closed;
    const TweenOptions options{.time = time, .ease = isOpen_ ? Ease::OutBack : Ease::InBack};
    tween::moveTo(node(), pose.position, options);
    tween::scaleTo(node(), pose.scale, options);
}

} // namespace engine
