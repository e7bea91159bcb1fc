/*
 * Runs the blood-pressure step: the cuff snaps on, beginStep slides the meter in, and presses on
 * the bulb turn its needle. toolProcessed decides whether a press counts, and is false while the
 * meter arrives, resets, lets the air out or leaves. The paced and the plain handlers both finish
 * through BPToolDone, which celebrates and starts the glide home.
 */
#include "game/ward/checkup/BPTool.h"

#include "game/shell/eyes/DragEvents.h"
#include "game/shell/sound/SoundController.h"

namespace game {
namespace {

const CheckUpTool::SnapTable kSnaps{{
    {.position = {51, -240}, .scale = 0.6F, .particles = Vec2{137, -192}, .angle = 10, .scaleTime = 0.3s},
    {.position = {76, -107}},
    {.position = {49, -107}, .scale = 0.8F},
    {.position = {66, -181}, .scale = 0.8F, .particles = Vec2{182, -134}},
    {.position = {61, -159}, .scale = 0.8F, .particles = Vec2{182, -134}},
}};

constexpr int kPacedPumps = 6;
constexpr double kTooQuick = 0.3;
constexpr int kPlainPumps = 16;
constexpr int kPlainPumpDegrees = 10;

} // namespace

BPTool::BPTool() : CheckUpTool({"BpCollider", dragEvents::BpTooleyemove, dragEvents::BpTooleyeDontmove, kSnaps}) {}

void BPTool::pickUp() {
    CheckUpTool::pickUp();
    ObjectDrag();
}

void BPTool::beginStep() { moveableGO->get<BPToolScript>().BPReaderToolAnimateForward(); }

void BPTool::BPToolDone() {
    celebrate();
    start(&BPTool::MoveBack);
}

void BPToolScript::BPReaderToolAnimateForward() {
    BpPressHint->show();
    toolRaycast->enable();
    tween::moveToX(*BPReader, -200, {.time = 0.5s, .ease = Ease::OutBack});
    start(&BPToolScript::delayActive);
}

Routine BPToolScript::delayActive() {
    co_await wait(1.2s);
    toolProcessed = true;
}

void BPToolScript::BPReaderToolAnimateBack() {
    toolProcessed = false;
    tween::moveToX(*BPReader, kMeterOffScreen, {.time = 0.5s, .ease = Ease::InBack});
}

void BPToolScript::squeeze() {
    wardSound().bloodPressureSound();
    node().get<Image>().picture = spriteOfMovableTool1;
}

void BPToolScript::turnNeedleTo(float degrees, Seconds time) {
    tween::rotateTo(*niddle, degrees, {.time = time, .ease = Ease::Linear});
}

void BPToolScript::Press() {
    if (!toolProcessed) return;
    squeeze();
    const double currentTime = world().clock.time();
    // An accepted press replaces previousTime even when it is judged too quick, so the gap is
    // measured from the latest one.
    const bool tooQuick = currentTime - std::exchange(previousTime, currentTime) <= kTooQuick + kTimeTolerance;

    // Tested before the pace, so the seventh press lets the air out however quickly it follows the
    // sixth.
    if (clicks >= kPacedPumps) {
        toolProcessed = false;
        done = true;
        BpPressHint->hide();
        start(&BPToolScript::MoveDownArrow);
    } else if (tooQuick && firstTime) {
        _slowdown->ShowPopup();
        slowDown->show();
        toolProcessed = false;
        start(&BPToolScript::Reset);
    } else {
        ++clicks;
        // exchange returns the old value, so the first pump starts the pain and later ones end it.
        // Reset leaves firstTime set, so after a reset even the first press is judged for pace.
        std::exchange(firstTime, true) ? _gameMangaer1->DisablePainAnim() : _gameMangaer1->PainAnim();
        start(&BPToolScript::MoveBpArrow);
    }
}

Routine BPToolScript::MoveBpArrow() {
    co_await wait(0.1s);
    // Steps from the needle's present angle: six pumps of 15 degrees take it from 180 to 90. The
    // turn is due to end 0.3 s after its press, and the pace check holds the next pump back that
    // long.
    turnNeedleTo(wrapAngle(niddle->angle) - randomBPValue, 0.2s);
}

Routine BPToolScript::Reset() {
    clicks = 0;
    turnNeedleTo(kNeedleAtRest, 0.2s);
    co_await wait(0.32s);
    toolProcessed = true;
}

Routine BPToolScript::MoveDownArrow() {
    tween::scaleTo(*BPReader, 1.2F, {.time = 0.1s, .ease = Ease::Linear, .realTime = true});
    wardSound().PlayBPMeterPop();
    co_await wait(0.1s);
    tween::scaleTo(*BPReader, 1, {.time = 0.3s, .ease = Ease::Linear, .realTime = true});
    co_await wait(0.3s);
    wardSound().LoadingBarFilling(true);
    turnNeedleTo(kNeedleAtRest, 2s);
    co_await wait(2.2s);
    wardSound().LoadingBarFilling(false);
    BPReaderToolAnimateBack();
    _bpTool->BPToolDone();
}

void BPToolScript::ObjectPointerDown() {
    if (toolProcessed) squeeze();
}

void BPToolScript::ObjectPointerUp() {
    if (!toolProcessed) return;
    Unpress();
    rotationValue -= kPlainPumpDegrees;
    // Aiming from rest with a running total keeps an unfinished turn from mattering: the first
    // release aims at 170 degrees, the sixteenth at 20.
    tween::rotateTo(*niddle, kNeedleAtRest + static_cast<float>(rotationValue), {.time = 0.2s});
    if (++pressCount < kPlainPumps) return;
    // This also clears toolProcessed, so a seventeenth release is ignored.
    BPReaderToolAnimateBack();
    _bpTool->BPToolDone();
}

} // namespace game
