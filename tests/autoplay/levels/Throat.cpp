#include "autoplay/levels/Operation.h"
#include "game/surgery/clinic/bloodcount/BloodTools.h"

namespace autoplay {
namespace {

using namespace game::Kelvora;

std::vector<Step> throat() {
    const auto dropsGiven = [](int targets) {
        return whenScript<Blood_DropperClick>(
            [targets](const Blood_DropperClick& drops) { return drops.current_collision >= targets; });
    };
    return {
        changeIntoGown(),
        {"torch", drag(at("Torch"), at("TorchCollider")), stepsDone(1)},
        {"dropper", drag(at("Dropper"), at("Drip0")), parkedOn("DropperInHand", "Drip0")},
        {"drops", tap(at("DropperInHand")), dropsGiven(1)},
        {"dropper again", drag(at("Dropper"), at("Drip1")), parkedOn("DropperInHand", "Drip1")},
        {"more drops", tap(at("DropperInHand")), stepsDone(2)},
        {"syringe", drag(at("Syringe"), at("1")), parkedOn("SyringeInHand", "1")},
        {"inject", tap(at("SyringeInHand")), tagged("Syringe", "MoveToolTag")},
        {"syringe again", drag(at("Syringe"), at("2")), parkedOn("SyringeInHand", "2")},
        {"inject again", tap(at("SyringeInHand")), stepsDone(3)},
        {"swab", rub(at("Swab"), at("Coating")), stepsDone(4)},
        {"throat spray", drag(at("Spray"), at("AsthmaCollider")), shown("WellDonePanel")},
        wellDone(),
    };
}

const SceneSteps kThroat{"Throat", throat};

} // namespace
} // namespace autoplay
