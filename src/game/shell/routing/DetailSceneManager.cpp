/*
 * Dresses the scene for the patient held in StaticVariables, then opens the popup a second later.
 * nextScene leaves through the scene switcher.
 */
#include "game/shell/routing/DetailSceneManager.h"

#include "game/services/AdsController.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/state/StaticVariables.h"

namespace game {

void DetailSceneManager::onStart() {
    const int patient = StaticVariables::CharacterSelect;
    // Patients count from 1 and the list from 0, so patient 3 takes index 2; at() throws for a
    // number outside the list.
    Characters.at(patient - 1)->show();
    (patient == 3 ? FemaleTick2 : MaleTick1)->show();
    if (patient != 1) (StaticVariables::sceneTypeBool ? Detail1 : Detail2)->show();
    start(&DetailSceneManager::openPopup);
    showSceneBanner("ad will be here as smart banner DetialsScreen");
}

Routine DetailSceneManager::openPopup() {
    co_await wait(1s);
    wardSound().PlayBook();
    Popup->show();
}

void DetailSceneManager::nextScene() {
    wardSound().NextButton();
    _switchNextScene->switchtoGP1Scene();
}

} // namespace game
