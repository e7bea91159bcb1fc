#include "autoplay/Steps.h"
#include "game/surgery/kneerib/FluidTools.h"
#include "game/surgery/kneerib/Forceps.h"
#include "game/surgery/kneerib/Needles.h"
#include "game/surgery/kneerib/Sticks.h"
#include "game/surgery/kneerib/TraceTool.h"
#include "game/surgery/kneerib/UiToolTray.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

/// The tray has taken back this many tools.
Condition handedBack(int count) {
    return whenScript<ToolsManager_knee>([count](auto& tray) { return tray.tool_no >= count; });
}

template <class Tool>
Condition sitesDone(int count, bool home) {
    return whenScript<Tool>(
        [count, home](auto& tool) { return tool.collision_no >= count && (!home || tool.isArmed()); });
}

void addSiteSteps(std::vector<Step>& steps, const std::string& tool, const std::string& sites, Gesture press,
                  const std::function<Condition(int, bool)>& done) {
    for (int site = 0; site < 2; ++site) {
        const std::string name = sites + (site == 0 ? "_lower" : "_upper");
        steps.push_back({tool + " to " + name, drag(at(tool), at(name)), done(site + 1, false)});
        steps.push_back({tool + " press " + std::to_string(site + 1), press, done(site + 1, true)});
    }
}

std::vector<Step> knee() {
    std::vector<Step> steps{
        {"knee", tap(at("Knee")), hidden("KneeHint")},
        {"scalpel", drag(at("Scalpel"), at("KnifeCollider")),
         whenScript<G1_D_Knife>([](auto& knife) { return bool(knife.currentCollider); })},
        {"cut", trace(at("ScalpelInHand"), {0, -420}),
         whenScript<G1_D_Knife>([](auto& knife) { return knife.line->fill() >= 0.83F; })},
        {"right half", drag(at("Retractor"), at("forcepColl_right")),
         whenScript<G1_D_Forcep>([](auto& forceps) { return forceps.hasRightCollided; })},
        {"left half", drag(at("Retractor"), at("forcepColl_left")), handedBack(2)},
        {"stick", drag(at("Stick"), at("StickCollider")), shown("StickPlaced")},
        {"tissue aside", trace(at("StickPlaced"), {-150, 0}),
         whenScript<G1_D_Stick>([](auto& stick) { return stick.isTissueRemoved; })},
        {"knee cap", drag(at("Tweezer"), at("TweezerCollider")), handedBack(4)},
        {"lower cut", drag(at("Saw"), at("GrinderCollider_lower")), handedBack(5)},
        {"lower implant", drag(at("LowerImplant"), at("LowerBone")), handedBack(6)},
        {"upper cut", drag(at("Saw"), at("GrinderCollider_upper")), handedBack(7)},
        {"upper implant", drag(at("UpperImplant"), at("UpperBone")), handedBack(8)},
    };
    addSiteSteps(steps, "Dropper", "DropperCollider", tap(at("DropperInHand")),
                 [](int count, bool home) { return sitesDone<G1_D_Dropper>(count, home); });
    addSiteSteps(steps, "Syringe", "InjectionCollider", tap(at("SyringeInHand")),
                 [](int count, bool home) { return sitesDone<G1_D_Injection>(count, home); });
    steps.push_back({"tissue back", trace(at("StickPlaced"), {150, 0}),
                     whenScript<G1_D_Stick>([](auto& stick) { return stick.node().position.x > 400; })});
    for (int stitch = 0; stitch < G1_D_NeedleCollision::kStitches; ++stitch)
        steps.push_back({fmt::format("stitch {}", stitch + 1), drag(at("Needle"), at(fmt::format("Stitch{}", stitch))),
                         whenScript<G1_D_Needle>([stitch](auto& needle) { return needle.sewed > stitch; }),
                         tagged("Needle", "MoveToolTag")});
    steps.push_back({"antiseptic", drag(at("Bottle"), at("MedicineCollider")), handedBack(12)});
    steps.push_back({"cotton", rub(at("Cotton"), at("medicine")), handedBack(13)});
    steps.push_back({"bandage", drag(at("Bandage"), at("BandageCollider")), shown("WellDonePanel")});
    steps.push_back({"well done", tap(at("NextButton")), sceneEnds()});
    return steps;
}

const SceneSteps kKnee{"Knee", knee};

} // namespace
} // namespace autoplay
