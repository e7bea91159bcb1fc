/*
 * Carries an examination tool from arming to hand-over. Picking it up shows the ghost at the
 * patient's resting spot; touching the target locks and snaps the tool there, hides the ghost and
 * calls the subclass's beginStep. A subclass ends its step with celebrate and MoveBack, which
 * glides home and arms the next tool.
 */
#include "game/ward/checkup/CheckUpTool.h"

#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/StaticVariables.h"

namespace game {

void CheckUpTool::onStart() {
    WardTool::onStart();
    characterNum = StaticVariables::CharacterSelect;
}

void CheckUpTool::canMoveEnable() {
    WardTool::canMoveEnable();
    showHint(true);
}

void CheckUpTool::ObjectBeginDrag() {
    traits_.dragStarted.raise();
    WardTool::ObjectBeginDrag();
}

void CheckUpTool::ObjectEndDrag() {
    traits_.dragEnded.raise();
    WardTool::ObjectEndDrag();
}

void CheckUpTool::pickUp() {
    _gameMangaer1->cancelPendingHint();
    WardTool::pickUp();
    hintObject->show();
    // The ghost goes through the same snap as the tool, so it marks exactly where the tool will
    // rest.
    HintObjectPositionSet();
}

void CheckUpTool::putBack() {
    WardTool::putBack();
    hintObject->hide();
}

void CheckUpTool::onTriggerEnter(Collider& other) {
    if (other.name() != traits_.target) return;
    lockOnto(other);
    positionSet();
    hintObject->hide();
    beginStep();
}

void CheckUpTool::snap(Node& what) {
    // Patients count from 1 and the table from 0; at() throws for a number outside 1 to 5.
    const Snap& spot = traits_.snaps.at(characterNum - 1);
    tween::moveTo(what, spot.position, {.time = kGlideTime, .ease = Ease::Linear});
    tween::rotateTo(what, spot.angle, {.time = 0.2s, .ease = Ease::Linear});
    resize(what, spot.scale, spot.scaleTime);
    if (spot.particles) finishParticles->position = *spot.particles;
}

void CheckUpTool::resize(Node& what, float scale, Seconds time) {
    tween::scaleTo(what, scale, {.time = time, .ease = Ease::Linear, .realTime = true});
}

void CheckUpTool::sparkle() {
    finishParticles->show();
    wardSound().DoneEffectSound();
}

void CheckUpTool::celebrate() {
    surgerySound().PlayAppreciateSound();
    // Undoes the scale that snap gave the tool, such as 0.6.
    resize(node(), 1);
    sparkle();
}

Routine CheckUpTool::MoveBack() {
    co_await wait(0.3s);
    co_await goHome();
    // The next tool is armed first, and the face is cleared 0.4 s later.
    nextTool->canMoveEnable();
    co_await wait(0.4s);
    clearFace();
}

} // namespace game
