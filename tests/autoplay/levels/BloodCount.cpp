#include "autoplay/levels/Operation.h"
#include "game/surgery/clinic/bloodcount/BloodTools.h"
#include "game/surgery/clinic/stomach/StomachClosing.h"
#include "game/surgery/frame/Forceps.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

Condition dropsGiven(int targets) {
    return whenScript<Blood_DropperClick>(
        [targets](const Blood_DropperClick& drops) { return drops.current_collision >= targets; });
}

std::vector<Step> bloodCount() {
    const Condition trayIn = [] { return findNode("HandTray") && findNode("HandTray")->position.x < 0.05F; };
    const auto dropped = [](int count) {
        return whenScript<Stomach_HandTray>([count](const Stomach_HandTray& tray) { return tray.tweezed >= count; });
    };
    std::vector<Step> steps{
        {"the hand", tap(at("Hand")), whenScript<ToolsManager>([](const auto& tray) { return tray.hasBegun(); })},
        {"scalpel", drag(at("Scalpel"), at("KnifeCollider")), parkedOn("ScalpelInHand", "KnifeCollider")},
        {"cut", trace(at("ScalpelInHand"), {0, -260}), stepsDone(1)},
        {"right forceps", drag(at("Forceps"), at("ForcepColl_right")),
         whenScript<Forceps>([](const Forceps& forceps) { return forceps.hasTopCollided; })},
        {"left forceps", drag(at("Forceps"), at("ForcepColl_left")), stepsDone(2)},
        {"dropper", drag(at("Dropper"), at("Drip0")), parkedOn("DropperInHand", "Drip0")},
        {"drops", tap(at("DropperInHand")), dropsGiven(1)},
        {"dropper again", drag(at("Dropper"), at("Drip1")), parkedOn("DropperInHand", "Drip1")},
        {"more drops", tap(at("DropperInHand")), stepsDone(3)},
        {"first clot", drag(at("Tweezer"), at("purple1")), parkedOn("purple1", "Tweezer")},
        {"drop it", drag(at("Tweezer"), at("HandTray")), dropped(1), trayIn},
        {"second clot", drag(at("Tweezer"), at("purple2")), parkedOn("purple2", "Tweezer")},
        {"drop that", drag(at("Tweezer"), at("HandTray")), stepsDone(4), trayIn},
    };
    eachTarget(steps, "Cotton", "Dirt", 2, true);
    steps.insert(steps.end(), {
                                  {"syringe", drag(at("Syringe"), at("InjectionCollider")), stepsDone(6)},
                                  {"machine", drag(at("Machine"), at("MachineCollider")), shown("WellDonePanel")},
                                  wellDone(),
                              });
    return steps;
}

const SceneSteps kBloodCount{"BloodCount", bloodCount};

} // namespace
} // namespace autoplay
