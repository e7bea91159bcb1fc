#pragma once

#include "engine/script/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Property.h"

namespace engine {

struct TweenTiming {
    Seconds duration = 1s;
    Ease ease = Ease::Linear;
    Seconds delay = 0s;
    Loop loop = Loop::None;
    bool realTime = true;
};

/// A tween that is part of a node. It plays while enabled, forward or in reverse from where it stands, and
/// disables itself at the end unless it loops.
class TweenComponent : public Script, public TweenTiming {
public:
    explicit TweenComponent(const TweenTiming& timing) : TweenTiming(timing) {}

    Signal onFinished;

    void playForward() { play(1); }
    void playReverse() { play(-1); }
    /// Plays forward from the start, wherever it stood.
    void restart();

protected:
    virtual void apply(float amount) = 0;

private:
    void play(float direction);
    void onEnable() override { waited_ = 0; }
    void onAnimate() override;

    float runs_ = 0;
    float direction_ = 1;
    float waited_ = 0;
};

template <class T>
class ValueTween : public TweenComponent {
public:
    ValueTween(T start, T end, const TweenTiming& timing = {}) : TweenComponent(timing), from(start), to(end) {}

    T from;
    T to;

protected:
    virtual void set(T value) = 0;

private:
    void apply(float amount) final { set(blend(from, to, amount)); }
};

class PositionTween : public ValueTween<Vec2> {
    using ValueTween::ValueTween;
    void set(Vec2 value) override { node().position = value; }
};

class ScaleTween : public ValueTween<Vec2> {
    using ValueTween::ValueTween;
    void set(Vec2 value) override { node().scale = value; }
};

class AngleTween : public ValueTween<float> {
    using ValueTween::ValueTween;
    void set(float value) override { node().angle = value; }
};

/// These two colour what the node itself draws.
class AlphaTween : public ValueTween<float> {
    using ValueTween::ValueTween;
    void set(float value) override;
};

class ColourTween : public ValueTween<Colour> {
    using ValueTween::ValueTween;
    void set(Colour value) override;
};

} // namespace engine
