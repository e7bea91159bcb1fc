/*
 * Takes the needle in and out in two timed routines. A drop on the target snaps it to the spot for
 * its scene, pushes it in and arms the bottle. Once syrengeMoveOutBool has been set from outside,
 * the next press slides the needle away and arms the hand's opening tap.
 */
#include "game/ward/bloodsample/SyrengeTool.h"

#include "game/shell/sound/SurgerySoundController.h"

namespace game {
namespace {

constexpr float kOutOfSightY = -800;
constexpr float kOutOfSightX = -900;

/// Sparkles play each time that they are shown.
void replay(Node& effect) {
    effect.hide();
    effect.show();
}

} // namespace

void SyrengeTool::canMoveEnable() {
    WardTool::canMoveEnable();
    if (hintObject) hintObject->show();
}

void SyrengeTool::onTriggerEnter(Collider& other) {
    if (other.name() != "SyrengeColl") return;
    lockOnto(other);
    node().position = spots().snapped;
    start(&SyrengeTool::syrengeToolAnim);
    if (hintObject) hintObject->hide();
}

Routine SyrengeTool::syrengeToolAnim() {
    co_await wait(0.5s);
    tween::moveToY(node(), spots().pushedInY, {.time = 0.4s, .ease = Ease::Linear});
    co_await wait(0.5s);
    replay(*particles);
    // The bottle and the collider that receives it are enabled about a second after the drop, when
    // the 0.4 s push has ended.
    nextTool->canMoveEnable();
    syrengeBoxColl->enable();
    nextToolHint->show();
    surgerySound().PlayAppreciateSound();
}

void SyrengeTool::syrengePointerDown() {
    // Clearing the flag as it is read lets one press through, so a repeated press can't restart
    // the exit.
    if (!std::exchange(syrengeMoveOutBool, false)) return;
    syrengeMoveOutHint->hide();
    start(&SyrengeTool::moveOutDone);
}

Routine SyrengeTool::moveOutDone() {
    tween::moveToY(node(), kOutOfSightY, {.time = 0.5s, .ease = Ease::Linear});
    co_await wait(0.3s);
    tween::moveToX(node(), kOutOfSightX, {.time = 0.3s, .ease = Ease::Linear});
    co_await wait(0.3s);
    replay(*particles);
    _tapOnHand->TapOnHandEnableReverse();
}

} // namespace game
