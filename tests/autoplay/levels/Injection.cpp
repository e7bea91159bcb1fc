/*
 * Plays the injection scene "GamePlay4". The steps depend on the chosen patient, so
 * CharacterSelect must be set before the table is built. The syringe conditions read the flags of
 * a single script, which tell whether it has been filled, inserted and finished.
 */
#include "autoplay/Steps.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/injection/GamePlay4Manager.h"
#include "game/ward/injection/InjectionToolScript.h"

namespace autoplay {
namespace {

using game::InjectionToolScript;

/// Pulls or pushes the plunger: each upward move of the finger moves it a notch.
constexpr Vec2 kPlungerStroke{0, 240};

std::vector<Step> injection() {
    std::vector<Step> steps;
    const int patient = game::StaticVariables::CharacterSelect;
    // Patients 2 and 3 get the fist and the veins first; for the others the table starts with the
    // syringe.
    if (patient == 2 || patient == 3) {
        steps.push_back({"fist", tap(at("HandTouch")), shown("VeinTaps")});
        steps.push_back({"veins", tap(at("VeinTaps"), 0.1s),
                         whenScript<game::GamePlay4Manager>([](auto& manager) { return !manager.tapEnable; })});
    }
    // Takes a plain function pointer, so the tests passed to it cannot capture anything.
    const auto syringe = [](bool (*test)(const InjectionToolScript&)) { return whenScript<InjectionToolScript>(test); };
    // Each drag of the syringe also accepts the result of the plunger stroke after it. If the
    // syringe is already filled, or already finished, the drag counts as done and is not waited
    // for in vain.
    steps.insert(
        steps.end(),
        {
            {"to the bottle", drag(at("Syringe"), at("MedicineTray")),
             syringe([](auto& tool) { return !tool.canMove || !tool.toolUseFirst; })},
            {"fill", trace(at("Thumb"), kPlungerStroke), syringe([](auto& tool) { return !tool.toolUseFirst; })},
            {"to the arm", drag(at("Syringe"), at("InjectionColl")),
             syringe([](auto& tool) { return tool.insertBool || tool.toolFinishBool; })},
            {"inject", trace(at("Thumb"), kPlungerStroke), syringe([](auto& tool) { return tool.toolFinishBool; })},
            {"cotton", rub(at("Cotton"), at("cottonMedicine")), shown("CottonSparkles")},
            {"plaster", drag(at("Plaster"), at("InjectionRedPoint")), shown("PlasterSparkles")},
            {"to the thanks", watch(), sceneEnds()},
        });
    return steps;
}

const SceneSteps kInjection{"GamePlay4", injection};

} // namespace
} // namespace autoplay
