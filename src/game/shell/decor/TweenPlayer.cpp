/*
 * Plays one configured tween on its node, forwards or back to the pose the node had when created.
 * Both directions build their settings and end in launch, which picks the engine call by
 * tweenType. The start pose is recorded in onCreate, before anything plays, because replays on
 * enabling and reverse play both depend on it.
 */
#include "game/shell/decor/TweenPlayer.h"

namespace game {

void TweenPlayer::onCreate() {
    initialLocal_ = {node().position, node().angle, node().scale};
    initialWorld_ = {node().worldPosition(), node().worldAngle(), node().scale};
    if (callType == CallType::WhenCreated) playSoon();
}

void TweenPlayer::onEnable() {
    if (callType != CallType::WhenEnabled) return;
    if (playFromInitialValues) {
        const Pose& pose = initialPose();
        node().scale = pose.scale;
        if (isLocal) {
            node().position = pose.position;
            node().angle = pose.angle;
        } else {
            node().setWorldPosition(pose.position);
            node().setWorldAngle(pose.angle);
        }
    }
    playSoon();
}

TweenOptions TweenPlayer::options() const {
    // A shake takes only its time and delay from the settings; ease, loop, space and time scale
    // keep their defaults.
    if (isShake()) return {.time = Seconds(duration), .delay = delay};
    // In speed mode the same number serves as the speed: a duration of 3 gives speed 3. Punches
    // always get speed 0.
    const bool bySpeed = durationType == DurationType::speed && !isPunch();
    return {.time = Seconds(duration),
            .ease = easeType,
            .delay = delay,
            .loop = loopType,
            .space = isLocal ? Space::Local : Space::World,
            .realTime = ignoreTimeScale,
            .speed = bySpeed ? duration : 0};
}

void TweenPlayer::PlayTween() {
    TweenOptions how = options();
    // This refers into the options themselves, so the callback must be set before they go to
    // launch. Any trigger other than onstart and onupdate falls to completion.
    auto& moment = callbackTrigger == CallbackTrigger::onstart    ? how.onStart
                   : callbackTrigger == CallbackTrigger::onupdate ? how.onUpdate
                                                                  : how.onComplete;
    // The tween may outlast this script, so the callback holds a Ref and tests it first.
    moment = [self = Ref<TweenPlayer>(this)] {
        if (self) self->InvokeEventCallback();
    };
    launch(tweenValue, how);
}

// The comparisons rely on the order of TweenType: moves, then rotations, then scales, with punches
// and shakes sorted out beforehand. Apart from punches, which go through PlayTween, reverse play
// sets no event callback.
void TweenPlayer::PlayTweenReverse() {
    const Pose& pose = initialPose();
    if (isPunch())
        PlayTween();
    else if (isShake())
        launch(tweenValue, {.time = Seconds(duration)});
    else if (tweenType >= TweenType::ScaleTo)
        launch(pose.scale, options());
    else
        launch(tweenType >= TweenType::RotateTo ? Vec2(pose.angle, 0) : pose.position, options());
}

void TweenPlayer::launch(Vec2 value, const TweenOptions& how) {
    using enum TweenType;
    switch (tweenType) {
    case MoveTo: return tween::moveTo(node(), value, how);
    case MoveFrom: return tween::moveFrom(node(), value, how);
    case RotateTo: return tween::rotateTo(node(), value.x, how);
    case RotateFrom: return tween::rotateFrom(node(), value.x, how);
    case ScaleTo: return tween::scaleTo(node(), value, how);
    case ScaleFrom: return tween::scaleFrom(node(), value, how);
    case ShakePosition: return tween::shakePosition(node(), value, how);
    case ShakeRotation: return tween::shakeRotation(node(), value.x, how);
    case ShakeScale: return tween::shakeScale(node(), value, how);
    // A local punch is turned by the node's angle as it is at launch, so it follows the node's own
    // axes.
    case PunchPosition: return tween::punchPosition(node(), isLocal ? rotated(value, node().angle) : value, how);
    case PunchRotation: return tween::punchRotation(node(), value.x, how);
    case PunchScale: return tween::punchScale(node(), value, how);
    }
}

void tempAnim::AssignDelays(Node& root) {
    for (TweenPlayer* player : root.collect<TweenPlayer>()) {
        // The running delay is kept between calls, so a second root continues where the first
        // ended: from 0, three players get 0, 0.025 and 0.05 s, and the next root starts at 0.075
        // s.
        player->callDelayTime = curr;
        curr += 0.025s;
    }
}

Routine TweenCustom::turnThenMove() {
    node().get<PositionTween>().disable();
    node().get<AngleTween>().enable();
    co_await wait(1s);
    node().get<AngleTween>().disable();
    node().get<PositionTween>().enable();
}

} // namespace game
