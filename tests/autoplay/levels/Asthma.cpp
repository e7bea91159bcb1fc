/*
 * Lists the moves that play the "Asthma" scene from the gown to the closing panel, each with the
 * condition that ends it. The spray needs two: the drag parks SprayBottle over its collider, and
 * the tap brings the count to 4.
 */
#include "autoplay/levels/Operation.h"

namespace autoplay {
namespace {

std::vector<Step> asthma() {
    return {
        changeIntoGown(),
        {"oxygen mask", drag(at("Mask"), at("OxygenCollider")), stepsDone(1)},
        {"suction", drag(at("Sucker"), at("SuckerCollider")), stepsDone(2)},
        {"dryer", drag(at("Dryer"), at("DryerCollider")), stepsDone(3)},
        {"spray", drag(at("Spray"), at("SprayCollider")), parkedOn("SprayBottle", "SprayCollider")},
        {"press the spray", tap(at("SprayBottle")), stepsDone(4)},
        {"inhaler", drag(at("Inhaler"), at("AsthmaCollider")), shown("WellDonePanel")},
        wellDone(),
    };
}

const SceneSteps kAsthma{"Asthma", asthma};

} // namespace
} // namespace autoplay
