/*
 * Picks the next scene and changes to it behind the fade. Most routes go through leaveFor, which
 * ends the countdown and starts fadeAndLoad. A destination is a plain function pointer, so it can
 * capture nothing and takes what it needs from StaticVariables.
 */
#include "game/shell/routing/SwitchNextScene.h"

#include "game/shell/hud/countdown.h"
#include "game/shell/state/StaticVariables.h"

namespace game {

Routine SwitchNextScene::fadeAndLoad(Destination scene) {
    _fade->FadeIn();
    // As long as the cover that FadeIn starts, so the change happens behind a covered screen.
    co_await wait(1s);
    // The name is worked out after the wait, from the state at that moment rather than at the
    // call.
    world().scenes.load(scene());
}

void SwitchNextScene::leaveFor(Destination scene) {
    // The scene's last step is done: time-up must not open behind the fade.
    countdown::levelFinished();
    start(&SwitchNextScene::fadeAndLoad, scene);
}

void SwitchNextScene::switchtoDetailScene() {
    _fade->FadeIn();
    // Loads at once, without the wait or the countdown call of leaveFor.
    world().scenes.load("CharacterDetail");
}

void SwitchNextScene::switchtoGP1Scene() {
    leaveFor([] { return "GamePlay1"; });
}

void SwitchNextScene::switchtoGP2Scene() {
    leaveFor([] {
        // The baby gives no blood sample.
        if (StaticVariables::CharacterSelect == 1) return "GamePlay4";
        return StaticVariables::sceneTypeBool ? "GamePlay2" : "WristGamePlay2";
    });
}

void SwitchNextScene::switchtoGP3Scene() {
    leaveFor([] { return StaticVariables::sceneTypeBool ? "GamePlay3" : "BloodTest3"; });
}

void SwitchNextScene::switchtoGP4Scene() {
    leaveFor([] { return "GamePlay4"; });
}

void SwitchNextScene::switchtoFinalScene() {
    leaveFor([] { return "FinalScreen"; });
}

void SwitchNextScene::switchtoGP1Scene_BloodDraw() {
    leaveFor([] { return "GamePlay1_BD"; });
}

} // namespace game
