#include "autoplay/levels/Operation.h"
#include "game/surgery/clinic/stomach/StomachClosing.h"
#include "game/surgery/frame/Forceps.h"
#include "game/surgery/frame/Stitching.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

std::vector<Step> stomach() {
    std::vector<Step> steps{
        changeIntoGown(),
        {"scalpel", drag(at("Scalpel"), at("KnifeCollider")), parkedOn("ScalpelInHand", "KnifeCollider")},
        {"cut", trace(at("ScalpelInHand"), {0, -220}), stepsDone(1)},
        {"right forceps", drag(at("Forceps"), at("ForcepColl_right")),
         whenScript<Forceps>([](const Forceps& forceps) { return forceps.hasTopCollided; })},
        {"left forceps", drag(at("Forceps"), at("ForcepColl_left")), stepsDone(2)},
        {"hook the left tissue", drag(at("Stick"), at("tissue_left")), parkedOn("StickInHand", "tissue_left")},
        {"pull it", tap(at("StickInPos")),
         whenScript<StickDrag>([](const StickDrag& stick) { return stick.isLeftRemoved; })},
        {"hook the right tissue", drag(at("Stick"), at("tissue_right")), parkedOn("StickInHand", "tissue_right")},
        {"pull that", tap(at("StickInPos")), stepsDone(3)},
    };
    eachTarget(steps, "Knife", "Line", 2);
    for (int i = 0; i < 2; ++i) {
        const std::string germ = "Germ" + std::to_string(i);
        steps.push_back({"laser on " + germ, hold(at("Laser"), at(germ)), switchedOff(germ)});
    }
    const Condition trayIn = [] { return findNode("HandTray") && findNode("HandTray")->position.x < 0.05F; };
    steps.insert(
        steps.end(),
        {
            {"sucker", drag(at("Sucker"), at("SuckerCollider")), stepsDone(6)},
            {"fish", drag(at("Tweezer"), at("fish")), parkedOn("fish", "Tweezer")},
            {"drop the fish", drag(at("Tweezer"), at("HandTray")),
             whenScript<Stomach_HandTray>([](const Stomach_HandTray& tray) { return tray.tweezed >= 1; }), trayIn},
            {"shell", drag(at("Tweezer"), at("shell")), parkedOn("shell", "Tweezer")},
            {"drop the shell", drag(at("Tweezer"), at("HandTray")), stepsDone(7), trayIn},
        });
    eachTarget(steps, "Cotton", "Dirt", 2, true);
    eachTarget(steps, "Glue", "Glue", Stomach_Glue::kSpots);
    eachTarget(steps, "Needle", "Stitch", 3);
    steps.insert(steps.end(), {
                                  {"bandage", drag(at("Roll"), at("BandageCollider")), shown("WellDonePanel")},
                                  wellDone(),
                              });
    return steps;
}

const SceneSteps kStomach{"Stomach", stomach};

} // namespace
} // namespace autoplay
