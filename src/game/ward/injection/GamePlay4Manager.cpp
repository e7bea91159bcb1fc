#include "game/ward/injection/GamePlay4Manager.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/ProgressBar.h"
#include "game/shell/state/StaticVariables.h"

namespace game {

void GamePlay4Manager::onStart() {
    const int patient = StaticVariables::CharacterSelect;
    CharacterObjects.at(patient - 1)->show();
    hideVeins();
    if (patient == 1 || patient == 4 || patient == 5) armSyringe();
    // The other two clench a fist first, and have their veins tapped out.
    if (patient == 2 || patient == 3) start(&GamePlay4Manager::TapHandActive);
    showSceneBanner("ad will be here as smart banner gameplay4");
}

Routine GamePlay4Manager::TapHandActive() {
    co_await wait(1s);
    _tapOnHand->TapOnHandEnable();
}

void GamePlay4Manager::veinsComplete() {
    cottonParticles->show();
    // A tap area without a bar stays, though its taps no longer count.
    if (Tap7Object->find<ProgressBar>()) Tap7Object->hide();
    armSyringe();
}

void GamePlay4Manager::armSyringe() {
    injectionHint->show();
    injectionTool->canMoveEnable();
}

} // namespace game
