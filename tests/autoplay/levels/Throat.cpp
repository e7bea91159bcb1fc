#include "autoplay/levels/Operation.h"
#include "game/surgery/clinic/bloodcount/BloodTools.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

/// The syringe is aimed by its needle, which lies this far from the finger, up and to the left.
constexpr Vec2 kToNeedle{-154, 250};

std::vector<Step> throat() {
    const Condition dropped =
        whenScript<Blood_DropperClick>([](const Blood_DropperClick& drops) { return drops.current_collision >= 1; });
    std::vector<Step> steps{
        changeIntoGown(),
        {"torch", drag(at("Torch"), at("TorchCollider")), stepsDone(1)},
        {"dropper", drag(at("Dropper"), at("Sore0")), parkedOn("DropperInHand", "Sore0")},
        {"drops", tap(at("DropperInHand")), dropped},
        {"dropper again", drag(at("Dropper"), at("Sore1")), parkedOn("DropperInHand", "Sore1")},
        {"more drops", tap(at("DropperInHand")), stepsDone(2)},
        {"syringe", drag(at("Syringe"), at("1", -kToNeedle)), parkedOn("SyringeInHand", "1")},
        {"inject", tap(at("SyringeInHand")), tagged("Syringe", "MoveToolTag")},
        {"syringe again", drag(at("Syringe"), at("2", -kToNeedle)), parkedOn("SyringeInHand", "2")},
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
