#include "autoplay/levels/Operation.h"
#include "game/surgery/clinic/bloodcount/BloodTools.h"

#include <algorithm>
#include <array>

namespace autoplay {
namespace {

using namespace game::Kelvora;

/// The syringe is aimed by its needle, which lies this far from the finger, up and to the left.
constexpr Vec2 kToNeedle{-154, 250};
/// The two swollen spots that the syringe goes to. The hint shows "1" first, but the game takes either first, and a
/// storm's fumbled drop may well land on the other.
constexpr std::array kTonsils{"1", "2"};

bool isOpen(const char* tonsil) {
    const Node* spot = findNode(tonsil);
    return spot && spot->get<Collider>().isEnabled();
}

/// The spot that the syringe is to go to next: the first that has not had its injection.
Spot nextTonsil() {
    return {[] { return findNode(isOpen(kTonsils[0]) ? kTonsils[0] : kTonsils[1]); }, -kToNeedle};
}

/// The syringe lies on a spot, waiting for its tap, and `injected` spots are done with.
Condition syringeParked(int injected) {
    return [injected] {
        const Node* picture = findNode("SyringeInHand");
        const bool parked =
            picture && picture->parent() && std::ranges::find(kTonsils, picture->parent()->name()) != kTonsils.end();
        return parked && std::ranges::count_if(kTonsils, [](const char* t) { return !isOpen(t); }) == injected;
    };
}

/// The two sore spots that the dropper goes to: it takes either first, and so may a storm's fumbled drop.
constexpr std::array kSores{"Sore0", "Sore1"};

/// A sore keeps its full redness until its drops: the first fades it by half, the second away.
bool untreated(const Node& sore) { return sore.child(0).get<Visual>().colour.a > 0.75F; }

/// The sore that the dropper is to go to next: one that it has not hung over yet.
Spot nextSore() {
    return {[] { return findNode(isOpen(kSores[0]) ? kSores[0] : kSores[1]); }};
}

/// The sores done with.
int soresDone() {
    const auto* drops = findComponent<Blood_DropperClick>();
    return drops ? drops->current_collision : 0;
}

/// The dropper hangs over a sore still to be treated once `done` sores are, or more are done already.
Condition dropperOverASore(int done) {
    return [done] {
        const Node* picture = findNode("DropperInHand");
        const Node* sore = picture ? picture->parent() : nullptr;
        const bool over = sore && std::ranges::find(kSores, sore->name()) != kSores.end() && untreated(*sore);
        return (over && soresDone() == done) || soresDone() > done;
    };
}

std::vector<Step> throat() {
    const Condition dropped = [] { return soresDone() >= 1; };
    std::vector<Step> steps{
        changeIntoGown(),
        {"torch", drag(at("Torch"), at("TorchCollider")), stepsDone(1)},
        {"dropper", drag(at("Dropper"), nextSore()), dropperOverASore(0)},
        {"drops", tap(at("DropperInHand")), dropped},
        {"dropper again", drag(at("Dropper"), nextSore()), dropperOverASore(1)},
        {"more drops", tap(at("DropperInHand")), stepsDone(2)},
        {"syringe", drag(at("Syringe"), nextTonsil()), syringeParked(1)},
        {"inject", tap(at("SyringeInHand")), tagged("Syringe", "MoveToolTag")},
        {"syringe again", drag(at("Syringe"), nextTonsil()), syringeParked(2)},
        {"inject again", tap(at("SyringeInHand")), stepsDone(3)},
    };
    // A rub begun while the swab is still pulsing in the tray would hold nothing.
    for (const auto& [swab, spot, count] : {std::tuple{"Swab", "Germ", 3}, {"MedicineSwab", "Coating", 2}}) {
        const std::size_t first = steps.size();
        eachTarget(steps, swab, spot, count, true);
        for (std::size_t i = first; i < steps.size(); ++i) steps.at(i).ready = tagged(swab, "MoveToolTag");
    }
    steps.push_back(wellDone());
    return steps;
}

const SceneSteps kThroat{"Throat", throat};

} // namespace
} // namespace autoplay
