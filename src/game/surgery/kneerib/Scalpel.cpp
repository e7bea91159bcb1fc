/*
 * Turns the general tracing tool into two scalpels, whose differences in pose, timing and
 * direction sit in two tables. A hit on the cut's target starts the trace in the base class, then
 * switches on the line and shows the blade. Each knife adds its own ending once the line is
 * traced.
 */
#include "game/surgery/kneerib/Scalpel.h"

#include "game/surgery/frame/PatientIntro.h"

namespace game::Kelvora {
namespace {

// If the fill grows from 0 by 0.0053 per drag event, it passes 0.83 at event 157 (157 x 0.0053 =
// 0.8321).
const TraceTool::Values kKneeKnife{
    .rules = {.colliderOffAtStart = true, .dragNeedsHold = true, .colliderWhileHeld = true},
    .target = "KnifeCollider",
    .pose = {-18, 195},
    .parkTime = 0.25s,
    .traceAfter = 0s,
    .parkSound = &SoundController::PlayForcepAttach,
    .direction = TraceTool::Direction::Down,
    .stepPerEvent = TraceTool::kKneeStep,
    .fillPerEvent = 0.0053F,
    .endFill = 0.83F};

const TraceTool::Values kRibKnife{.rules = {.colliderWhileHeld = true},
                                  .target = "KnifeCollider",
                                  .pose = {15, -11},
                                  .parkTime = 0.1s,
                                  .turn = 90,
                                  .traceAfter = 0.5s,
                                  .parkSound = &SoundController::PlayForcepAttach,
                                  .direction = TraceTool::Direction::Right,
                                  .stepPerEvent = 0.8F,
                                  .fillPerEvent = TraceTool::kLineShare,
                                  .endFill = 1};

} // namespace

void Scalpel::onHit(Collider& target) {
    // Checked here too, since the base call returns nothing to tell whether it took the hit;
    // otherwise a stray collider would show the blade.
    if (target.node().name() != "KnifeCollider") return;
    TraceTool::onHit(target);
    line->enable();
    blade().show();
}

G1_D_Knife::G1_D_Knife() : Scalpel(kKneeKnife) {}

void G1_D_Knife::onHit(Collider& target) {
    if (target.node().name() != "KnifeCollider") return;
    // Stored only after the name check, so that onTraced plays its particles at the cut and not at
    // some other collider.
    currentCollider = target;
    Scalpel::onHit(target);
}

void G1_D_Knife::onTraced() {
    finishParticles(currentCollider->node());
    StopCuttingSound();
    blade().hide();
}

G2_D_Knife::G2_D_Knife() : Scalpel(kRibKnife) {}

void G2_D_Knife::onStart() {
    Scalpel::onStart();
    StopEyeAnim();
}

void G2_D_Knife::StopEyeAnim() {
    if (world().scenes.currentName() == "Ribcage" && _eye) _eye->StopEyeAnim();
}

void G2_D_Knife::onTraced() {
    Node& cut = *line->node().parent();
    finishParticles(cut);
    if (marker_line) tween::fadeTo(marker_line->node(), 0, {.time = 1s});
    // The opened cut lies under the skin's other pictures.
    cut.setSiblingIndex(0);
}

// The rib knife hides its blade and stops the sound here, before the base's way back runs; the
// knee knife does both in onTraced.
Routine G2_D_Knife::traceBack() {
    blade().hide();
    StopCuttingSound();
    co_await TraceTool::traceBack();
}

} // namespace game::Kelvora
