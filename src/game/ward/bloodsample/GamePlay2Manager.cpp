#include "game/ward/bloodsample/GamePlay2Manager.h"

#include "game/services/AdsController.h"
#include "game/shell/state/StaticVariables.h"

namespace game {
namespace {

/// The two youngest have thinner arms.
constexpr float kSlimVeins = 0.68F;

} // namespace

void GamePlay2Manager::onStart() {
    const int patient = StaticVariables::CharacterSelect;
    CharacterObjects.at(patient - 1)->show();
    if (patient == 4 || patient == 5) vein->node().setScale(kSlimVeins);
    hideVeins();
    // The scene, and not the variant that the route meant, decides: a scene opened by name with the other variant's
    // flag would wait for a belt that isn't there, or skip the one that is.
    if (wristGamePlay) {
        start(&GamePlay2Manager::TapHandActive);
    } else {
        start(&GamePlay2Manager::hintEnable);
    }
    showSceneBanner("ad will be here as smart banner gameplay2");
}

Routine GamePlay2Manager::hintEnable() {
    co_await wait(1s);
    if (hint1) hint1->show();
}

Routine GamePlay2Manager::TapHandActive() {
    co_await wait(1s);
    _tapOnHand->TapOnHandEnable();
}

void GamePlay2Manager::veinsComplete() {
    Tap7Object->hide();
    TapParticles->show();
    alcohalSnapHint->show();
    alcohalSnapTool->canMoveEnable();
}

} // namespace game
