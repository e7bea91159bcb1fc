#pragma once

#include "autoplay/Hand.h"

/// The vocabulary of the step tables in levels/.
namespace autoplay {

using Condition = std::function<bool()>;

/// One try at a step.
struct Attempt {
    Hand& hand;
    /// The step has been done meanwhile, or the scene is over.
    Condition isDone;
    /// Where the player's finger really goes when aiming at a place.
    std::function<Vec2(Vec2)> aim;
    /// A tool is to be let go on the way this time.
    bool fumbles;
};

struct Gesture {
    /// It begins once this can be touched.
    Spot start;
    std::function<void(const Attempt&)> perform;
    /// How long to wait for the step's end before trying again.
    Seconds rest = 1s;
    /// Where a carried tool is taken, if anywhere.
    std::optional<Spot> target{};
};

/// Repeated, with `rest` in between, until the step is done.
Gesture tap(const Spot& spot, Seconds rest = 0.4s);
Gesture drag(const Spot& tool, const Spot& target);
/// Takes the tool to the target and goes from side to side, by `stroke` in all, until the step is done.
Gesture rub(const Spot& tool, const Spot& target, Vec2 stroke = {160, 0});
/// Takes the tool to the target and keeps it there until the step is done.
Gesture hold(const Spot& tool, const Spot& target);
/// Presses and keeps still until the step is done.
Gesture hold(const Spot& spot);
/// One stroke from the spot, repeated until the step is done.
Gesture trace(const Spot& spot, Vec2 stroke);
/// Pushes the joystick so that `mover` heads for `target`, until the step is done.
Gesture steer(const Spot& joystick, const Spot& mover, const Spot& target);
/// For a step that the game does by itself.
Gesture watch();

/// There is an active node of that name.
Condition shown(std::string name);
Condition hidden(std::string name);
Condition tagged(std::string name, std::string tag);
Condition touchable(Spot spot);
/// For a scene's last step.
Condition sceneEnds();

/// Holds when the first active script of that type passes the test.
template <class T, class Test>
Condition whenScript(Test test) {
    return [test] {
        const T* script = findComponent<T>();
        return script && test(*script);
    };
}

struct Step {
    std::string name;
    Gesture gesture;
    /// Asked in every frame once the steps before are done, so it need only hold for a moment.
    Condition done;
    /// What else must hold before the gesture is worth making.
    Condition ready{};
    /// What the player must see while the step waits, though it touches none of it: none of it may stay under a
    /// banner.
    std::vector<Spot> seen{};
};

/// Enrols the steps of a scene; declare one at file scope. The table is made anew each time that the scene opens,
/// so it may depend on the patient.
struct SceneSteps {
    SceneSteps(const std::string& scene, std::vector<Step> (*table)());

    static std::vector<Step> of(const std::string& scene);
};

} // namespace autoplay
