/*
 * Fixes the belt on the arm, then answers presses on it. The hit locks the tool and shows the
 * belt, and half a second later a press may tighten it. A later press, once the reverse flag is
 * set, loosens it and lets the syringe move out.
 */
#include "game/ward/bloodsample/BeltFixTool.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"

namespace game {

void BeltFixTool::pickUp() {
    // Cancelled before the pick-up, so a hint still due can't appear while the tool is in the
    // hand.
    _gamePlay2Manager->cancelPendingHint();
    WardTool::pickUp();
}

void BeltFixTool::onTriggerEnter(Collider& other) {
    if (other.name() != "BeltColl") return;
    wardSound().beltPlaceSound();
    lockOnto(other);
    finishParticles->show();
    node().position = other.node().position + kOnTarget;
    belt2->node().show();
    hint2->show();
    start(&BeltFixTool::beltFixDone);
}

Routine BeltFixTool::beltFixDone() {
    surgerySound().PlayAppreciateSound();
    co_await wait(0.5s);
    beltStretchEnable = beltMoveForward = true;
    finishParticles->hide();
}

void BeltFixTool::beltStretchFunction() {
    if (!beltStretchEnable) return;
    // Reading a flag also clears it, so each stage plays once; if both are set, tightening goes
    // first.
    if (std::exchange(beltMoveForward, false)) {
        hint2->hide();
        belt2->node().show();
        wardSound().PlayBeltFix();
        belt2->playForward();
        _tapOnHand->TapOnHandEnable();
    } else if (std::exchange(beltMoveReverse, false)) {
        wardSound().beltPlaceSound();
        beltMoveBackHint->hide();
        wardSound().DoneEffectSound();
        finishParticles->show();
        wardSound().PlayBeltFix();
        belt2->playReverse();
        _syrengeTool->syrengeMoveOutBool = true;
        syrengeMoveOuthint->show();
    }
    // Presses are ignored from here until the flag is set again for the next stage.
    beltStretchEnable = false;
}

} // namespace game
