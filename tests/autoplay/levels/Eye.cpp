/*
 * Plays the "Eye" operation, mostly judged by the step count. Where one count needs two moves, as
 * with the lids, the syringe and the dropper, the first move ends on the state of the tool's
 * script instead, and the second on the count.
 */
#include "autoplay/levels/Operation.h"
#include "game/surgery/clinic/eye/EyeHandTools.h"
#include "game/surgery/frame/Dropper.h"
#include "game/surgery/frame/Forceps.h"

namespace autoplay {
namespace {

using game::Kelvora::Dropper;
using game::Kelvora::EyeInjection;
using game::Kelvora::Forceps;

std::vector<Step> eye() {
    // The patch is visible once the sprite on its own target is enabled; a missing target counts
    // as no patch.
    const Condition patchOn = [] {
        const Node* spot = findNode("BandageCollider");
        return spot && spot->get<Sprite>().isEnabled();
    };
    return {
        {"ice pack", drag(at("Ice"), at("IceCollider")), stepsDone(1)},
        {"torch", drag(at("Torch"), at("TorchCollider")), stepsDone(2)},
        {"magnifying glass", drag(at("Magnifier"), at("MagnifyingCollider")), stepsDone(3)},
        {"upper lid", drag(at("Forceps"), at("ForcepColl_top")),
         whenScript<Forceps>([](const Forceps& forceps) { return forceps.hasTopCollided; })},
        {"lower lid", drag(at("Forceps"), at("ForcepColl_bottom")), stepsDone(4)},
        {"flake", drag(at("Tweezer"), at("TweezerCollider")), stepsDone(5)},
        {"syringe", drag(at("Syringe"), at("BoilParent")),
         whenScript<EyeInjection>([](const EyeInjection& syringe) { return bool(syringe.boil); })},
        {"inject", tap(at("Syringe")), stepsDone(6)},
        {"dropper", drag(at("Dropper"), at("pearl")), whenScript<Dropper>([](const Dropper& dropper) {
             return dropper.moving_tool && dropper.moving_tool->parent() != &dropper.node();
         })},
        {"drops", tap(at("DropperInHand")), stepsDone(7)},
        // Its picture is taken with the patch on the eye, before the panel comes.
        {"eye patch", drag(at("Patch"), at("BandageCollider")), patchOn},
        {"well done", tap(at("NextButton")), sceneEnds(), shown("WellDonePanel")},
    };
}

const SceneSteps kEye{"Eye", eye};

} // namespace
} // namespace autoplay
