/*
 * Plays the "Knee" operation, judged mainly by how many tools the tray has taken back, from 1 for
 * the scalpel to 13 for the cotton. Some tools visit two sites before they are handed back once,
 * so their steps choose a new gesture at each try from the state of the tool's script. Moves that
 * hand nothing back are judged by a node or a script instead.
 */
#include "autoplay/levels/CanvasSteps.h"
#include "game/surgery/frame/UiToolTray.h"
#include "game/surgery/kneerib/FluidTools.h"
#include "game/surgery/kneerib/Forceps.h"
#include "game/surgery/kneerib/Needles.h"
#include "game/surgery/kneerib/Scalpel.h"
#include "game/surgery/kneerib/Sticks.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

Condition handedBack(int count) { return canvas::handedBack<ToolsManager_knee>(count); }

using canvas::either;

/// Takes a two-site tool to its next site, or presses it where it is parked.
template <class Tool>
Step doseStep(const std::string& tool, const std::string& sites, int handBacks) {
    // One try moves the tool and a later one presses it. Traced for the dropper: at collision_no 0
    // it is dragged to DropperCollider_lower, once parked its DropperBulb is tapped, and at
    // collision_no 1 it is dragged to DropperCollider_upper. The names are captured by copy,
    // because the tries run after this function has returned.
    return {tool,
            either(at(tool),
                   [tool, sites] {
                       const Tool* script = findComponent<Tool>();
                       // Parked means that the tool is no longer armed while its moving part
                       // carries a tag. Without a script this is false, and the drag goes to the
                       // lower site.
                       const bool parked = script && !script->isArmed() && script->moving_tool->tag != kUntagged;
                       if (parked) return tap(at(tool == "Dropper" ? "DropperBulb" : "SyringeInHand"));
                       const bool lowerDone = script && script->collision_no > 0;
                       return drag(at(tool), at(sites + (lowerDone ? "_upper" : "_lower")));
                   }),
            handedBack(handBacks)};
}

std::vector<Step> knee() {
    return {
        {"knee", tap(at("Knee")), hidden("KneeHint")},
        {"scalpel", drag(at("Scalpel"), at("KnifeCollider")),
         whenScript<G1_D_Knife>([](auto& knife) { return bool(knife.currentCollider); })},
        {"cut", trace(at("ScalpelInHand"), {0, -420}), handedBack(1)},
        {"retractor",
         either(at("Retractor"),
                [] {
                    // The right side comes first, and also when no script is found; the left
                    // follows once hasRightCollided is set. The tray's second hand-back ends the
                    // step.
                    const auto* forceps = findComponent<G1_D_Forcep>();
                    return drag(at("Retractor"),
                                at(forceps && forceps->hasRightCollided ? "forcepColl_left" : "forcepColl_right"));
                }),
         handedBack(2)},
        {"stick", drag(at("Stick"), at("StickCollider")), shown("StickPlaced")},
        {"tissue aside", trace(at("StickPlaced"), {-150, 0}), handedBack(3)},
        {"knee cap", drag(at("Tweezer"), at("TweezerCollider")), handedBack(4)},
        {"lower cut", drag(at("Saw"), at("GrinderCollider_lower")), handedBack(5)},
        {"lower implant", drag(at("LowerImplant"), at("LowerBone")), handedBack(6)},
        {"upper cut", drag(at("Saw"), at("GrinderCollider_upper")), handedBack(7)},
        {"upper implant", drag(at("UpperImplant"), at("UpperBone")), handedBack(8)},
        doseStep<G1_D_Dropper>("Dropper", "DropperCollider", 9),
        doseStep<G1_D_Injection>("Syringe", "InjectionCollider", 10),
        {"tissue back", trace(at("StickPlaced"), {150, 0}),
         whenScript<G1_D_Stick>([](auto& stick) { return stick.node().position.x > 400; })},
        {"stitches", drag(at("Needle"), canvas::nextStitch(G1_D_NeedleCollision::kStitches)), handedBack(11),
         tagged("Needle", "MoveToolTag")},
        {"antiseptic", drag(at("Bottle"), at("MedicineCollider")), handedBack(12)},
        {"cotton", rub(at("Cotton"), at("medicine")), handedBack(13)},
        {"bandage", drag(at("Bandage"), at("BandageCollider")), shown("WellDonePanel")},
        {"well done", tap(at("NextButton")), sceneEnds()},
    };
}

const SceneSteps kKnee{"Knee", knee};

} // namespace
} // namespace autoplay
