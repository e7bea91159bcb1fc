/*
 * Plays the blood sample in two variants, on the arm with a belt and on the wrist without one. One
 * function assembles both, adding the belt steps around a shared middle and end: twelve steps for
 * the arm, nine for the wrist. Hints such as TapHere and PullOutHint gate the taps, so a tap waits
 * until the game asks for it.
 */
#include "autoplay/Steps.h"
#include "game/ward/bloodsample/CottonRubTool.h"
#include "game/ward/bloodsample/CottonTool.h"
#include "game/ward/bloodsample/GamePlay2Manager.h"
#include "game/ward/bloodsample/bloodBottleTool.h"

namespace autoplay {
namespace {

// A tool counts as used when it can no longer be moved. This suits tools with a single job, not
// the bottle, which is moved twice.
template <class Tool>
Condition used() {
    return whenScript<Tool>([](auto& tool) { return !tool.canMove; });
}

Condition beltTappable() {
    return whenScript<BeltFixTool>([](auto& belt) { return belt.beltStretchEnable; });
}

/// The arm's scene has the belt, which goes on first and comes off before the needle comes out.
std::vector<Step> sample(bool arm) {
    std::vector<Step> steps;
    if (arm) {
        steps.push_back({"belt", drag(at("Belt"), at("BeltColl")), used<BeltFixTool>()});
        steps.push_back({"tighten", tap(at("BeltTap")), shown("TapHere"), beltTappable()});
    }
    // The bottle goes to the syringe first and must be movable again before it can go to the bag.
    // For that reason the bag step waits for canMove and ends on the bottle's new parent.
    const std::vector<Step> middle{
        {"fist", tap(at("HandTap")), shown("VeinArea"), shown("TapHere")},
        {"veins", tap(at("VeinArea")), whenScript<GamePlay2Manager>([](auto& veins) { return !veins.tapEnable; })},
        {"swab", rub(at("Swab"), at("alcoholSwapColor")), used<CottonTool>()},
        {"needle", drag(at("Syringe"), at("SyrengeColl")), used<SyrengeTool>()},
        {"bottle", drag(at("Bottle"), at("BloodBottleColl")),
         whenScript<bloodBottleTool>([](auto& bottle) { return bottle.bottleCollideWithSyrenge; })},
        {"bag", drag(at("Bottle"), at("MedicinebagParent")), whenScript<bloodBottleTool>([](auto& bottle) {
             return bottle.node().parent()->name() == "MedicinebagParent";
         }),
         whenScript<bloodBottleTool>([](auto& bottle) { return bottle.canMove; })},
    };
    steps.insert(steps.end(), middle.begin(), middle.end());
    // Ends on PullOutHint, the same sign that the next step waits for. On the wrist that step
    // waits for the hint directly.
    if (arm) steps.push_back({"loosen", tap(at("BeltTap")), shown("PullOutHint"), beltTappable()});
    const std::vector<Step> last{
        {"pull out", tap(at("SyringeTap")), shown("TapHere"), shown("PullOutHint")},
        {"open", tap(at("HandTap")), shown("CottonHint"), shown("TapHere")},
        {"cotton", rub(at("Cotton"), at("cottonMedicine")), used<CottonRubTool>()},
    };
    steps.insert(steps.end(), last.begin(), last.end());
    return steps;
}

// The lambdas fix the variant, because the table is asked for without arguments.
const SceneSteps kArm{"GamePlay2", [] { return sample(true); }};
const SceneSteps kWrist{"WristGamePlay2", [] { return sample(false); }};

} // namespace
} // namespace autoplay
