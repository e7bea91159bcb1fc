/*
 * Builds the gestures and conditions that step tables are made of, and keeps the tables by scene
 * name. A gesture is only a description: its closure runs once the player finds the start
 * touchable, and looks positions up then. Gestures that go on until the step is done watch
 * `isDone` between short actions, each of which runs frames through the hand.
 */
#include "autoplay/Steps.h"

#include <map>

namespace autoplay {
namespace {

/// A gesture that goes on until its step is done gives up after this long, and is tried afresh.
constexpr Seconds kLongestGesture = 20s;
/// How much of the way a fumbled tool gets.
constexpr float kFumbleShare = 0.3F;
constexpr float kJoystickPush = 90;
constexpr float kSteeringSlack = 12;

// Built on first use, because the objects that enrol tables at file scope may be initialised
// before anything else here.
std::map<std::string, std::vector<Step> (*)()>& tables() {
    static std::map<std::string, std::vector<Step> (*)()> byScene;
    return byScene;
}

// The action must let frames pass, since a step is found done only in a frame. Both limits are
// checked between actions, so the last action may overrun.
void repeatUntilDone(const Attempt& attempt, const std::function<void()>& action) {
    const double end = world().clock.realTime() + kLongestGesture.count();
    while (!attempt.isDone() && world().clock.realTime() < end) action();
}

/// Takes a tool to its target, does `there`, and lets go.
Gesture carry(const Spot& tool, const Spot& target, const std::function<void(const Attempt&)>& there) {
    return {tool,
            [tool, target, there](const Attempt& attempt) {
                attempt.hand.press(attempt.aim(*tool.position()));
                // Some targets appear only once their tool is in the hand.
                if (!target.position()) attempt.hand.moveTo(attempt.hand.position() + Vec2(0, 30));
                // Without a target even now, the tool is simply let go, and the player tries again
                // after the rest.
                if (const auto goal = target.position(); goal && attempt.fumbles) {
                    attempt.hand.moveTo(blend(attempt.hand.position(), *goal, kFumbleShare));
                } else if (goal) {
                    attempt.hand.moveTo(attempt.aim(*goal));
                    there(attempt);
                }
                attempt.hand.lift();
            },
            1s, target};
}

void keepStill(const Attempt& attempt) {
    repeatUntilDone(attempt, [&] { attempt.hand.wait(kFrameTime); });
}

} // namespace

Gesture tap(const Spot& spot, Seconds rest) {
    return {spot, [spot](const Attempt& attempt) { attempt.hand.tap(attempt.aim(*spot.position())); }, rest};
}

Gesture drag(const Spot& tool, const Spot& target) {
    return carry(tool, target, [](const Attempt& attempt) { attempt.hand.wait(0.1s); });
}

Gesture rub(const Spot& tool, const Spot& target, Vec2 stroke) {
    return carry(tool, target, [stroke](const Attempt& attempt) {
        const Vec2 middle = attempt.hand.position();
        Vec2 side = stroke / 2.F;
        // The side flips before it is used: a stroke of 160 across goes to 80 left of the middle
        // first, then 80 right of it, and so on.
        repeatUntilDone(attempt, [&] { attempt.hand.moveTo(middle + (side = -side)); });
    });
}

Gesture hold(const Spot& tool, const Spot& target) { return carry(tool, target, keepStill); }

Gesture hold(const Spot& spot) {
    return {spot, [spot](const Attempt& attempt) {
                attempt.hand.press(attempt.aim(*spot.position()));
                keepStill(attempt);
                attempt.hand.lift();
            }};
}

Gesture trace(const Spot& spot, Vec2 stroke) {
    return {spot,
            [spot, stroke](const Attempt& attempt) {
                attempt.hand.press(attempt.aim(*spot.position()));
                // Measured from where the finger really landed, so a missed aim shifts the stroke
                // without changing its length.
                attempt.hand.moveTo(attempt.hand.position() + stroke);
                attempt.hand.lift();
            },
            0.1s};
}

Gesture steer(const Spot& joystick, const Spot& mover, const Spot& target) {
    return {joystick, [=](const Attempt& attempt) {
                const Vec2 middle = attempt.aim(*joystick.position());
                const auto push = [](float gap) { return gap > kSteeringSlack ? 1 : gap < -kSteeringSlack ? -1 : 0; };
                attempt.hand.press(middle);
                repeatUntilDone(attempt, [&] {
                    const auto from = mover.position();
                    const auto to = target.position();
                    const Vec2 gap = from && to ? *to - *from : Vec2(0);
                    // Each axis is pushed fully or not at all: a gap of (50, -5) puts the finger
                    // 90 to the right of where it pressed. If either spot is missing, the gap is
                    // zero and the stick goes back to the middle.
                    attempt.hand.moveTo(middle + Vec2(push(gap.x), push(gap.y)) * kJoystickPush);
                });
                attempt.hand.lift();
            }};
}

// With no `perform`, the step never counts as ready, so the player just lets time pass and clears
// popups until it is done.
Gesture watch() { return {point({0, 0}), {}}; }

Condition shown(std::string name) {
    return [name = std::move(name)] { return findNode(name) != nullptr; };
}

// Also holds if the node never appeared, so a step that waits for this passes at once when there
// is nothing to close.
Condition hidden(std::string name) { return std::not_fn(shown(std::move(name))); }

Condition tagged(std::string name, std::string tag) {
    return [name = std::move(name), tag = std::move(tag)] {
        const Node* node = findNode(name);
        return node && node->tag == tag;
    };
}

Condition touchable(Spot spot) {
    return [spot = std::move(spot)] { return spot.isTouchable(); };
}

Condition sceneEnds() {
    // Never true by itself: the player drops all remaining steps when another scene loads, so
    // steps listed after this one would not be played.
    return [] { return false; };
}

// A second table for the same scene replaces the first.
SceneSteps::SceneSteps(const std::string& scene, std::vector<Step> (*table)()) { tables()[scene] = table; }

std::vector<Step> SceneSteps::of(const std::string& scene) {
    const auto table = tables().find(scene);
    if (table == tables().end()) throw std::runtime_error("there are no steps for this scene");
    return table->second();
}

} // namespace autoplay
