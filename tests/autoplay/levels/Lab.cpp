/*
 * Plays two laboratory scenes, the germ hunt and the blood group test. Both begin by filling the
 * syringe and then repeat a pair of steps three times, on bacteria or on reagents. In the hunt,
 * the joystick steers the magnifier until the tool in question accepts touches, and only then is
 * that tool dragged. Targets are looked up when a gesture needs them, because what is left or
 * found changes during play.
 */
#include "autoplay/Steps.h"
#include "game/ward/lab/GermTools.h"
#include "game/ward/lab/InjectionTool.h"

namespace autoplay {
namespace {

using game::DropperTool;
using game::InjectionTool;
using game::LaserTool;

/// The plunger goes a little way with each stroke; the step is done when the syringe has had enough.
constexpr Vec2 kPull{0, 220};

// A template, so that tests may capture, as those that compare with the round number k do.
template <class Test>
Condition syringe(Test test) {
    return whenScript<InjectionTool>(test);
}

// Being movable is not enough: the tool's picture must take touches too, or a drag would not pick
// it up.
bool isArmed(const game::WardTool& tool) { return tool.canMove && tool.toolRaycast->acceptsTouches; }

/// The first of the numbered nodes whose trigger is still on.
Spot firstLeft(std::string stem) {
    return {[stem = std::move(stem)] {
        for (int n = 1; n <= 3; ++n) {
            Node* node = findNode(stem + std::to_string(n));
            if (node && node->get<Collider>().isEnabled()) return node;
        }
        // The cast gives both returns the same type, which the lambda needs to have its return
        // type deduced.
        return static_cast<Node*>(nullptr);
    }};
}

/// The bacterium that the magnifier found last.
Spot foundBacterium() {
    return {[]() -> Node* {
        // Without a laser script there is no spot. Otherwise the number is read at each call, so
        // currentBacteria 2 leads to "bacteria2".
        const LaserTool* laser = findComponent<LaserTool>();
        return laser ? findNode("bacteria" + std::to_string(laser->currentBacteria)) : nullptr;
    }};
}

std::vector<Step> germHunt() {
    std::vector<Step> steps{
        {"syringe to the bottle", drag(at("Syringe"), at("StandBottle")),
         syringe([](auto& s) { return !s.canMove || !s.toolUseFirst; })},
        {"fill", trace(at("PlungerArea"), kPull), syringe([](auto& s) { return !s.toolUseFirst; })},
        {"syringe to the slide", drag(at("Syringe"), at("glass")),
         syringe([](auto& s) { return s.injectionInsertBool; }), syringe([](auto& s) { return isArmed(s); })},
        {"empty", trace(at("PlungerArea"), -kPull), syringe([](auto& s) { return !s.injectionInsertBool; })},
        {"slide to the analyser", drag(at("Slide"), at("machineGlass")), shown("CellView")},
        {"find the pimple", steer(at("Joystick"), at("Magnifier"), at("pimple")),
         whenScript<game::AnticepticTool>([](auto& t) { return t.toolRaycast->acceptsTouches; })},
        {"antiseptic", drag(at("Antiseptic"), at("pimple")), hidden("pimple")},
    };
    // In round k the magnifier seeks the first bacterium whose trigger is on, and the laser goes
    // to the one last found. The round ends when bacteriaCount reaches k, whichever bacteria were
    // hit.
    for (int k = 1; k <= 3; ++k) {
        steps.push_back({"find a bacterium", steer(at("Joystick"), at("Magnifier"), firstLeft("bacteria")),
                         whenScript<LaserTool>([](auto& t) { return t.toolRaycast->acceptsTouches; })});
        steps.push_back({"laser", drag(at("Laser"), foundBacterium()),
                         whenScript<LaserTool>([k](auto& t) { return t.bacteriaCount >= k; })});
    }
    steps.push_back({"find the virus", steer(at("Joystick"), at("Magnifier"), at("dropperGerm")),
                     whenScript<DropperTool>([](auto& t) { return t.toolRaycast->acceptsTouches; })});
    // The drag ends when the dropper can no longer be moved; the germ goes only with the squeeze.
    steps.push_back({"dropper", drag(at("Dropper"), at("dropperGerm")),
                     whenScript<DropperTool>([](auto& t) { return !t.canMove; })});
    steps.push_back({"squeeze", tap(at("DropperBulb")), hidden("dropperGerm")});
    steps.push_back({"onward", tap(at("NextButton")), sceneEnds()});
    return steps;
}

std::vector<Step> bloodGroupTest() {
    std::vector<Step> steps{
        {"syringe to the tube", drag(at("Syringe"), at("TestTube")),
         syringe([](auto& s) { return !s.canMove || !s.toolUseFirst; })},
        {"fill", trace(at("PlungerArea"), kPull), syringe([](auto& s) { return !s.toolUseFirst; })},
    };
    for (int k = 1; k <= 3; ++k) {
        // Accepts a count of k as well as a running test, in case the drop has already fallen. In
        // round 2, with the trigger of fluid1 off, the syringe is taken to fluid2.
        steps.push_back({"syringe to a reagent", drag(at("Syringe"), firstLeft("fluid")),
                         syringe([k](auto& s) { return s.isInTesting || s.count >= k; }),
                         syringe([](auto& s) { return isArmed(s); })});
        steps.push_back({"drop", tap(at("PlungerArea")), syringe([k](auto& s) { return s.count >= k; })});
    }
    steps.push_back({"onward", tap(at("NextButton")), sceneEnds()});
    return steps;
}

const SceneSteps kGermHunt{"GamePlay3", germHunt};
const SceneSteps kBloodGroupTest{"BloodTest3", bloodGroupTest};

} // namespace
} // namespace autoplay
