/*
 * Shows the chosen patient and a first hint, then answers calls from the tools, which change the
 * face or open the popup. Closing the popup swaps the two trays and starts the wait for the mask's
 * hint. Both hints come from delayed routines, so a tool taken early can still cancel them.
 */
#include "game/ward/checkup/GamePlay1Manager.h"

#include "game/services/AdsController.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/state/StaticVariables.h"

namespace game {

void GamePlay1Manager::onStart() {
    // CharacterSelect counts from 1 and the lists from 0: patient 1 becomes index 0, the baby. A
    // selection of 0 would make `at` throw.
    customerNum = StaticVariables::CharacterSelect - 1;
    if (isBaby()) {
        BabyBG->show();
        Chair->hide();
    }
    Character.at(customerNum)->show();
    start(&GamePlay1Manager::hintEnable);
    showSceneBanner("ad will be here as smart banner gameplay2");
}

Routine GamePlay1Manager::hintEnable() {
    co_await wait(1s);
    (isBaby() ? bpHint2 : bpHint)->show();
}

void GamePlay1Manager::smileAnim() {
    DisablePainAnim();
    Smile.at(customerNum)->show();
}

void GamePlay1Manager::PainAnim() {
    DisableSmileAnim();
    Pain.at(customerNum)->show();
}

void GamePlay1Manager::PopupPanelEnable() {
    wardSound().PlayPopUp();
    popupGP->show();
}

void GamePlay1Manager::PopupPanelClose() {
    wardSound().PlayButtonTapSound();
    popupGP->hide();
    ToolLayerMove();
}

void GamePlay1Manager::ToolLayerMove() {
    tool2->show();
    toolLayer1->playReverse();
    toolLayer2->playForward();
    start(&GamePlay1Manager::oxygemMaskHintEnable);
}

Routine GamePlay1Manager::oxygemMaskHintEnable() {
    co_await wait(1.5s);
    (isBaby() ? oxygemMaskHin2 : oxygemMaskHint)->show();
}

} // namespace game
