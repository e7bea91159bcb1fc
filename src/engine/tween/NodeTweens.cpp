/*
 * Builds the tweens of a node's place, angle, scale and alpha, and hands them to the world's
 * `tweens`. Each function picks a `Property` and a plan; `launch` wraps the plan in the tween's
 * `begin`, so the start value is read when the tween begins and not when it is asked for. The plan
 * yields a `Course`, which holds the setter and the distance. The `From` functions also act at the
 * call itself: they note the current value as the target and write the start value.
 */
#include "engine/tween/NodeTweens.h"

#include "engine/World.h"
#include "engine/draw/Visual.h"
#include "engine/tween/Property.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::tween {
namespace {

// What `stop` and `isRunning` cover. The steps of a `Sequence` are of another kind and are left
// alone.
constexpr std::array kNodeKinds{TweenKind::Move, TweenKind::Rotate, TweenKind::Scale, TweenKind::Fade};

/// What a tween does once it knows its start value.
struct Course {
    // Its argument can go beyond 1, as some eases overshoot.
    std::function<void(float)> apply;
    // In the value's own units; used only when the options give a speed.
    float distance = 0;
};

// Overloaded, like `jitter`, so that the templates below serve both angles and vectors.
float magnitude(float value) { return std::abs(value); }
float magnitude(Vec2 value) { return length(value); }

float jitter(float amount) { return world().chance.between(-amount, amount); }
Vec2 jitter(Vec2 amount) { return {jitter(amount.x), jitter(amount.y)}; }

void launch(Node& node, TweenKind kind, Ease ease, const TweenOptions& options, std::function<Course()> plan) {
    // Options and plan are held by value, because a delayed tween begins after the caller's
    // temporaries have gone.
    const auto begin = [options, plan = std::move(plan)](Tween& tween) {
        Course course = plan();
        // The distance is known only now that the start has been read: 300 units at speed 100 take
        // 3 seconds, whatever `time` says.
        if (options.speed > 0) tween.duration = course.distance / options.speed;
        tween.apply = [apply = std::move(course.apply), onUpdate = options.onUpdate](float amount) {
            apply(amount);
            if (onUpdate) onUpdate();
        };
        // After the plan, so a change that `onStart` makes to the value does not alter the start
        // already read.
        if (options.onStart) options.onStart();
    };
    world().tweens.add({.node = node,
                        .kind = kind,
                        .delay = options.delay.count(),
                        .duration = options.time.count(),
                        .ease = ease,
                        .loop = options.loop,
                        .realTime = options.realTime,
                        .begin = begin,
                        .complete = options.onComplete});
}

// The closure holds its own copies of the property and both ends, as it outlives this call.
template <class T>
Course between(const Property<T>& value, T from, T to) {
    return {[=](float amount) { value.set(blend(from, to, amount)); }, magnitude(to - from)};
}

template <class T>
void glide(Node& node, TweenKind kind, const Property<T>& value, T target, const TweenOptions& options) {
    launch(node, kind, options.ease.value_or(Ease::OutExpo), options,
           [=] { return between(value, value.get(), target); });
}

// A new random offset from the rest value at each step, within a range that shrinks to nothing:
// with an amount of 10, at three quarters of the way it stays within 2.5. The ease is linear
// whatever the options say, since the factor `1 - done` does the fading.
template <class T>
void shake(Node& node, TweenKind kind, const Property<T>& value, T amount, const TweenOptions& options) {
    launch(node, kind, Ease::Linear, options, [=] {
        return Course{[=, rest = value.get()](float done) { value.set(rest + jitter(amount) * (1 - done)); }};
    });
}

// Aims at the start plus `amount`, but `Ease::Punch` ends at 0 and so brings the value back to its
// start. `options.ease` is not used.
template <class T>
void punch(Node& node, TweenKind kind, const Property<T>& value, T amount, const TweenOptions& options) {
    launch(node, kind, Ease::Punch, options, [=] { return between(value, value.get(), value.get() + amount); });
}

// Returns the old value, which the `From` functions use as their target.
template <class T>
T swapIn(const Property<T>& value, T start) {
    const T was = value.get();
    value.set(start);
    return was;
}

Property<Vec2> place(Node& node, const TweenOptions& options) {
    return options.space == Space::Local ? property::position(node) : property::worldPosition(node);
}

Property<float> turn(Node& node, const TweenOptions& options) {
    return options.space == Space::Local ? property::angle(node) : property::worldAngle(node);
}

// The other coordinate is read at the start and written back at each step, so changes made to it
// meanwhile are lost. Moves along x and y share one kind, so they replace each other; a diagonal
// needs `moveTo`.
void moveAlong(Node& node, int axis, float to, const TweenOptions& options) {
    launch(node, TweenKind::Move, options.ease.value_or(Ease::OutExpo), options, [=, value = place(node, options)] {
        Vec2 target = value.get();
        target[axis] = to;
        return between(value, value.get(), target);
    });
}

} // namespace

void moveTo(Node& node, Vec2 target, const TweenOptions& options) {
    glide(node, TweenKind::Move, place(node, options), target, options);
}

void moveToX(Node& node, float x, const TweenOptions& options) { moveAlong(node, 0, x, options); }

void moveToY(Node& node, float y, const TweenOptions& options) { moveAlong(node, 1, y, options); }

void rotateTo(Node& node, float degrees, const TweenOptions& options) {
    launch(node, TweenKind::Rotate, options.ease.value_or(Ease::OutExpo), options, [=, value = turn(node, options)] {
        // Restates the current angle relative to the target, so that a plain blend goes the
        // shorter way: from 350 to 10 the turn is 20, and the blend runs from -10 to 10. It ends
        // on exactly `degrees`.
        return between(value, degrees - turnBetween(value.get(), degrees), degrees);
    });
}

void scaleTo(Node& node, Vec2 target, const TweenOptions& options) {
    glide(node, TweenKind::Scale, property::scale(node), target, options);
}

void scaleTo(Node& node, float uniform, const TweenOptions& options) { scaleTo(node, Vec2(uniform), options); }

void fadeTo(Node& node, float alpha, const TweenOptions& options) {
    launch(node, TweenKind::Fade, options.ease.value_or(Ease::Linear), options, [&node, alpha] {
        std::vector<Course> parts;
        // Collected when the fade begins, so visuals added later are not touched. Each one fades
        // from its own alpha.
        for (Visual* visual : node.collect<Visual>())
            parts.push_back(between(property::alpha(*visual), visual->colour.a, alpha));
        // The distance counts as 1 whatever the alphas are, so a speed of 2 always means half a
        // second.
        return Course{[parts](float amount) {
                          for (const Course& part : parts) part.apply(amount);
                      },
                      1};
    });
}

void moveFrom(Node& node, Vec2 start, const TweenOptions& options) {
    // `swapIn` runs before the tween is added, so the node jumps at once and stays at `start`
    // through any delay.
    moveTo(node, swapIn(place(node, options), start), options);
}

void rotateFrom(Node& node, float degrees, const TweenOptions& options) {
    // Goes back the shorter way, as `rotateTo` does: from 350 to an old angle of 0 it turns by 10
    // degrees.
    rotateTo(node, swapIn(turn(node, options), degrees), options);
}

void scaleFrom(Node& node, Vec2 start, const TweenOptions& options) {
    scaleTo(node, swapIn(property::scale(node), start), options);
}

void shakePosition(Node& node, Vec2 amount, const TweenOptions& options) {
    // Of the same kind as `moveTo`, so a shake that begins during a move replaces it and settles
    // where the move had got to.
    shake(node, TweenKind::Move, place(node, options), amount, options);
}

void shakeRotation(Node& node, float degrees, const TweenOptions& options) {
    shake(node, TweenKind::Rotate, turn(node, options), degrees, options);
}

void shakeScale(Node& node, Vec2 amount, const TweenOptions& options) {
    shake(node, TweenKind::Scale, property::scale(node), amount, options);
}

void punchPosition(Node& node, Vec2 amount, const TweenOptions& options) {
    punch(node, TweenKind::Move, place(node, options), amount, options);
}

void punchRotation(Node& node, float degrees, const TweenOptions& options) {
    punch(node, TweenKind::Rotate, turn(node, options), degrees, options);
}

void punchScale(Node& node, Vec2 amount, const TweenOptions& options) {
    punch(node, TweenKind::Scale, property::scale(node), amount, options);
}

void stop(const Node& node) {
    for (const TweenKind kind : kNodeKinds) world().tweens.stop(node, kind);
}

bool isRunning(const Node& node) {
    return std::ranges::any_of(kNodeKinds, [&](TweenKind kind) { return world().tweens.has(node, kind); });
}

} // namespace engine::tween
