/*
 * Builds the moves for the "BloodCount" scene, mostly judged by the operation's step count. The
 * dropper is the delicate part, because its two spots may be served in either order and a stray
 * touch may have done some of the work already. Its conditions therefore look at where the dropper
 * hangs, which spots are still open and how many drops were given.
 */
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

constexpr std::array kDrips{"Drip0", "Drip1"};

/// A spot that the dropper has not yet hung over. A stormy finger may take either first: the game takes them in any
/// order.
Spot openDrip() {
    // Looked up again at each call, so the answer follows the colliders: with Drip0 switched off
    // it gives Drip1, and with both off it gives null.
    return {[]() -> Node* {
        for (const char* name : kDrips)
            if (Node* drip = findNode(name); drip && drip->get<Collider>().isEnabled()) return drip;
        return nullptr;
    }};
}

// The dropper becomes a child of the spot it hangs over, so the parent's name tells. A dropper
// that is missing or has no parent counts as not hanging.
bool hangsOverADrip() {
    const Node* dropper = findNode("DropperInHand");
    return dropper && dropper->parent() && std::ranges::count(kDrips, dropper->parent()->name()) > 0;
}

/// Over the last spot: none is left open.
bool hangsOverTheLastDrip() { return hangsOverADrip() && !openDrip().node(); }

// The two dropper drags also accept the result of the tap that follows them, dropsGiven(1) or
// stepsDone(3), since by then the dropper may have left its spot. The second drag asks for the
// last spot: hanging over Drip1 while Drip0 is open is not enough.
std::vector<Step> bloodCount() {
    std::vector<Step> steps{
        {"the hand", tap(at("Hand")), whenScript<ToolsManager>([](const auto& tray) { return tray.hasBegun(); })},
        {"scalpel", drag(at("Scalpel"), at("KnifeCollider")), parkedOn("ScalpelInHand", "KnifeCollider")},
        {"cut", trace(at("ScalpelInHand"), {0, -260}), stepsDone(1)},
        {"right forceps", drag(at("Forceps"), at("ForcepColl_right")),
         whenScript<Forceps>([](const Forceps& forceps) { return forceps.hasTopCollided; })},
        {"left forceps", drag(at("Forceps"), at("ForcepColl_left")), stepsDone(2)},
        {"dropper", drag(at("Dropper"), openDrip()), [] { return hangsOverADrip() || dropsGiven(1)(); }},
        {"drops", tap(at("DropperInHand")), dropsGiven(1)},
        {"dropper again", drag(at("Dropper"), openDrip()), [] { return hangsOverTheLastDrip() || stepsDone(3)(); }},
        {"more drops", tap(at("DropperInHand")), stepsDone(3)},
    };
    tweezeBoth(steps, "purple1", "purple2", 4);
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
