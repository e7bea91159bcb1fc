#include "game/surgery/kneerib/TraceTool.h"

#include "game/surgery/frame/PatientIntro.h"

namespace game::Kelvora {
namespace {

constexpr float kKneeStep = 2.8F;
constexpr float kLineShare = 0.007F;

const TraceTool::Values kKneeKnife{
    .rules = {.colliderOffAtStart = true, .dragNeedsHold = true, .colliderWhileHeld = true},
    .target = "KnifeCollider",
    .pose = {-18, 195},
    .parkTime = 0.25s,
    .traceAfter = 0s,
    .parkSound = &SoundController::PlayForcepAttach,
    .direction = TraceTool::Direction::Down,
    .stepPerEvent = kKneeStep,
    .fillPerEvent = 0.0053F,
    .endFill = 0.83F};

const TraceTool::Values kKneeMarker{.target = "MarkerCollider",
                                    .pose = {40, 135},
                                    .parkTime = 0.25s,
                                    .turn = 30,
                                    .turnSpace = Space::World,
                                    .traceAfter = 0s,
                                    .parkSound = &SoundController::PlayInjectionInsertSound,
                                    .direction = TraceTool::Direction::Down,
                                    .stepPerEvent = kKneeStep,
                                    .fillPerEvent = kLineShare,
                                    .endFill = 1};

const TraceTool::Values kRibKnife{.rules = {.colliderWhileHeld = true},
                                  .target = "KnifeCollider",
                                  .pose = {15, -11},
                                  .parkTime = 0.1s,
                                  .turn = 90,
                                  .traceAfter = 0.5s,
                                  .parkSound = &SoundController::PlayForcepAttach,
                                  .direction = TraceTool::Direction::Right,
                                  .stepPerEvent = 0.8F,
                                  .fillPerEvent = kLineShare,
                                  .endFill = 1};

const TraceTool::Values kRibMarker{.target = "MarkerCollider",
                                   .pose = {-148, 70},
                                   .parkTime = 0.5s,
                                   .parkEase = Ease::InOutSine,
                                   .turn = 140,
                                   .turnSpace = Space::World,
                                   .traceAfter = 0.5s,
                                   .parkSound = &SoundController::PlayInjectionInsertSound,
                                   .direction = TraceTool::Direction::Right,
                                   .stepPerEvent = kKneeStep,
                                   .fillPerEvent = kLineShare,
                                   .endFill = 1};

} // namespace

void TraceTool::onHit(Collider& target) {
    if (target.node().name() != values_.target) return;
    trigger().disable();
    lock();
    park(target.node(), values_.pose, {.time = values_.parkTime, .ease = values_.parkEase});
    if (values_.turn)
        tween::rotateTo(node(), *values_.turn,
                        {.time = values_.parkTime, .ease = Ease::InOutSine, .space = values_.turnSpace});
    if (values_.traceAfter > 0s)
        after(values_.traceAfter, &TraceTool::ChangeTag);
    else
        ChangeTag();
    (surgerySound().*values_.parkSound)();
    showHints(hints, false);
}

void TraceTool::ChangeTag() {
    Kelvora::arm(*moving_tool);
    if (traceHint) traceHint->show();
}

bool TraceTool::wentTheRightWay(Vec2 now) const {
    return values_.direction == Direction::Down ? now.y < LastPosition.y : now.x > LastPosition.x;
}

void TraceTool::Trace() {
    const Vec2 now = world().pointer.canvasPosition();
    if (traceArmed() && wentTheRightWay(now) && line->fill() < 1) {
        const Vec2 step =
            values_.direction == Direction::Down ? Vec2(0, -values_.stepPerEvent) : Vec2(values_.stepPerEvent, 0);
        node().position += step;
        line->setFill(line->fill() + values_.fillPerEvent);
        // Counted shares add up in float, so the last one lands on the end value exactly as it would in play.
        if (line->fill() >= values_.endFill) {
            Kelvora::lock(*moving_tool);
            if (traceHint) traceHint->hide();
            onTraced();
            start(&TraceTool::traceBack);
        }
    }
    LastPosition = now;
}

Routine TraceTool::traceBack() {
    co_await wait(0.2s);
    fullReturn();
    handBack(0.3s);
}

void Scalpel::onHit(Collider& target) {
    if (target.node().name() != "KnifeCollider") return;
    TraceTool::onHit(target);
    line->enable();
    blade().show();
}

G1_D_Knife::G1_D_Knife() : Scalpel(kKneeKnife) {}

void G1_D_Knife::onHit(Collider& target) {
    if (target.node().name() != "KnifeCollider") return;
    currentCollider = target;
    Scalpel::onHit(target);
}

void G1_D_Knife::onTraced() {
    finishParticles(currentCollider->node());
    StopCuttingSound();
    blade().hide();
}

G1_D_Marker::G1_D_Marker() : TraceTool(kKneeMarker) {}

G2_D_Marker::G2_D_Marker() : TraceTool(kRibMarker) {}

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

Routine G2_D_Knife::traceBack() {
    blade().hide();
    StopCuttingSound();
    co_await TraceTool::traceBack();
}

} // namespace game::Kelvora
