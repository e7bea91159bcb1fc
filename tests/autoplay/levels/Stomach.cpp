/*
 * Builds the table of steps that takes the automatic player through the scene named Stomach. The
 * opening steps are written out, and the rest are appended target by target, so the order of the
 * calls is the order of play. A step is known to be done by the tray's count, by where a node now
 * hangs, or by a collider that has gone off.
 */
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
    // Written out because eachTarget can only drag or rub, and the laser has to be held on its
    // germ.
    for (int i = 0; i < 2; ++i) {
        const std::string germ = "Germ" + std::to_string(i);
        steps.push_back({"laser on " + germ, hold(at("Laser"), at(germ)), switchedOff(germ)});
    }
    // The count awaited goes from 3 straight to 6, as the knife's and the laser's steps above end
    // on their targets' colliders and not on the tray.
    steps.push_back({"sucker", drag(at("Sucker"), at("SuckerCollider")), stepsDone(6)});
    tweezeBoth(steps, "fish", "shell", 7);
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
