/*
 * Adds tweens to nodes. pulse, bob, sway and popIn read the node's present pose, so place, scale
 * and turn a node before giving it one of these.
 */
#include "scenes/pieces/Motion.h"

#include "game/shell/decor/TweenPlayer.h"

namespace scenes {
namespace {

TweenTiming toAndFro(Seconds time) { return {.duration = time, .ease = Ease::InOutSine, .loop = Loop::PingPong}; }

} // namespace

// With the defaults, a scale of 0.8 swells to 0.896 in 0.45 seconds and then shrinks back.
ScaleTween& pulse(Node& node, float amount, Seconds time) {
    return node.add<ScaleTween>(node.scale, node.scale * amount, toAndFro(time));
}

PositionTween& bob(Node& node, Vec2 by, Seconds time) {
    return node.add<PositionTween>(node.position, node.position + by, toAndFro(time));
}

AngleTween& sway(Node& node, float degrees, Seconds time) {
    return node.add<AngleTween>(node.angle - degrees, node.angle + degrees, toAndFro(time));
}

void spin(Node& node, Seconds time) {
    // Starts from 0 whatever the node's angle. A whole turn ends in the pose it began with, so the
    // repeat shows no jump.
    node.add<AngleTween>(0.F, -360.F, TweenTiming{.duration = time, .loop = Loop::Repeat});
}

void popIn(Node& node, Seconds delay) {
    auto& player = node.add<TweenPlayer>();
    player.callType = TweenPlayer::CallType::WhenEnabled;
    player.playFromInitialValues = true;
    player.useCallDelay = true;
    player.callDelayTime = delay;
    player.tweenType = TweenPlayer::TweenType::ScaleTo;
    // Takes the present scale as the target and leaves the node at zero. A second call on the same
    // node would take that zero as its target.
    player.tweenValue = std::exchange(node.scale, {0, 0});
    player.duration = 0.35F;
    player.easeType = Ease::OutBack;
    player.ignoreTimeScale = true;
}

PositionTween& slide(Node& node, Vec2 from, Vec2 to, Seconds time, Ease ease) {
    node.position = from;
    auto& tween = node.add<PositionTween>(from, to, TweenTiming{.duration = time, .ease = ease});
    tween.disable();
    return tween;
}

} // namespace scenes
