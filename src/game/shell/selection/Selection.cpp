/*
 * Turns a chosen patient into a running level. CharacterSelectedForNext stores the choice and
 * starts startGameplay, which sits out the loading break and then hands over to the scene
 * switcher. The choice travels in StaticVariables, so it has to be stored before the routine reads
 * it there.
 */
#include "game/shell/selection/Selection.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"

namespace game {

void Selection::SetCharacterSelectedInt(int set) {
    MyConstants::SelectedCharacter = StaticVariables::CharacterSelectAsli = set;
}

void Selection::CharacterSelected(int CharacterSelect) {
    log::debug("patient {} chosen", CharacterSelect);
    CharacterSelectedForNext(CharacterSelect);
}

void Selection::CharacterSelectedForNext(int CharacterSelect) {
    exit->StopIEnum();
    wardSound().PlayButtonTapSound();
    if (CharacterSelect >= 1 && CharacterSelect < kFirstSurgeryValue)
        StaticVariables::CharacterSelect = CharacterSelect;
    LoadScene();
}

void Selection::backButton() {
    exit->StopIEnum();
    wardSound().PlayButtonTapSound();
    world().scenes.load("MainMenu");
}

Routine Selection::startGameplay() {
    co_await loadingBreak(loading, interstitial_, 2.5s);
    // Flipped on every start, so successive starts alternate between the paired details and
    // gameplay scenes.
    StaticVariables::sceneTypeBool = !StaticVariables::sceneTypeBool;
    reportPatientLevel("Started");
    // Values above the ward patients stand for blood-draw runs. Taking the count off gives back a
    // plain patient number: kWardPatients + 1 becomes patient 1.
    if (StaticVariables::CharacterSelect > kWardPatients) {
        StaticVariables::CharacterSelect -= kWardPatients;
        _switchNextScene->switchtoGP1Scene_BloodDraw();
    } else {
        _switchNextScene->switchtoDetailScene();
    }
}

} // namespace game
