#pragma once

#include "game/Prelude.h"

namespace game {

/// Plays one node tween that the scene data describes, by itself or when asked.
class TweenPlayer : public Script {
public:
    enum class CallType { WhenCreated, WhenEnabled, Manual };
    // clang-format off
    enum class TweenType {
        MoveTo, MoveFrom, RotateTo, RotateFrom, ScaleTo, ScaleFrom,
        ShakePosition, ShakeRotation, ShakeScale, PunchPosition, PunchRotation, PunchScale,
    };
    // clang-format on
    enum class DurationType { time, speed };
    enum class CallbackTrigger { onstart, onupdate, oncomplete };

    CallType callType = CallType::WhenCreated;
    bool useCallDelay = false;
    Seconds callDelayTime = 0s;
    /// Playing on enable first puts the node back as it was created.
    bool playFromInitialValues = false;

    TweenType tweenType = TweenType::MoveTo;
    /// The turning kinds take their angle from x.
    Vec2 tweenValue{0, 0};
    DurationType durationType = DurationType::time;
    /// Seconds, or units a second.
    float duration = 0;
    Seconds delay = 0s;
    Ease easeType = Ease::InQuad;
    Loop loopType = Loop::None;
    bool isLocal = true;
    bool ignoreTimeScale = false;

    CallbackTrigger callbackTrigger = CallbackTrigger::onstart;
    Signal eventCallbacks;

    void PlayTween();
    void PlayTweenReverse();

private:
    struct Pose {
        Vec2 position{0, 0};
        float angle = 0;
        Vec2 scale{1, 1};
    };

    void onCreate() override;
    void onEnable() override;
    void playSoon() { after(useCallDelay ? callDelayTime : 0s, &TweenPlayer::PlayTween); }
    void InvokeEventCallback() const { eventCallbacks.raise(); }

    bool isShake() const { return tweenType >= TweenType::ShakePosition && !isPunch(); }
    bool isPunch() const { return tweenType >= TweenType::PunchPosition; }
    const Pose& initialPose() const { return isLocal ? initialLocal_ : initialWorld_; }
    TweenOptions options() const;
    void launch(Vec2 value, const TweenOptions& how);

    Pose initialLocal_;
    Pose initialWorld_;
};

/// An authoring command: staggers the start of the tween players at and under a node.
struct tempAnim {
    Seconds curr = 0.8s;

    void AssignDelays(Node& root);
};

/// Plays its node's angle tween for a second, and then its position tween instead.
class TweenCustom : public Script {
    void onStart() override { start(&TweenCustom::turnThenMove); }
    Routine turnThenMove();
};

} // namespace game
