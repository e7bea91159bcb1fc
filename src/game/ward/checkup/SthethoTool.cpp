/*
 * Runs the heartbeat check as one timed routine: the monitor slides in, its trace runs while the
 * stethoscope throbs twice, and sound, monitor and size are put back before the smile. Its own
 * MoveBack then takes the tool home and opens the popup.
 */
#include "game/ward/checkup/SthethoTool.h"

#include "game/shell/eyes/DragEvents.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/sound/SoundController.h"

namespace game {
namespace {

constexpr float kScale = 0.7F;
constexpr float kThrobScale = 0.75F;
const CheckUpTool::SnapTable kSnaps{{
    {{29, -159}, kScale, Vec2{43, -156}},
    {{89, 42}, kScale},
    {{70, 2}, kScale},
    {{69, -78}, kScale, Vec2{87, -60}},
    {{69, -68}, kScale, Vec2{87, -60}},
}};

} // namespace

SthethoTool::SthethoTool() : CheckUpTool({"SthethColl", dragEvents::sthethoEyeOn, dragEvents::sthethoEyeOff, kSnaps}) {}

void SthethoTool::beginStep() {
    wardSound().heartBeatSound(true);
    SthethoscopeMachine->playForward();
    start(&SthethoTool::sthethoToolCall);
}

Routine SthethoTool::sthethoToolCall() {
    co_await wait(0.22s);
    health1->playForward();
    health2->playForward();
    co_await throb(1s);
    // The throb can stop partway between the two sizes, so the resting size is set again.
    resize(node(), kScale);
    co_await wait(0.5s);
    co_await throb(2s);
    health1->disable();
    health2->disable();
    co_await wait(0.5s);
    wardSound().heartBeatSound(false);
    SthethoscopeMachine->playReverse();
    resize(node(), 1);
    co_await wait(0.3s);
    _gameMangaer1->smileAnim();
    celebrate();
    start(&SthethoTool::MoveBack);
}

// The ping-pong tween has no end of its own, so it is stopped once `time` is up, and the node
// keeps whatever size it had then.
Routine SthethoTool::throb(Seconds time) {
    tween::scaleTo(node(), kThrobScale, {.time = 0.3s, .ease = Ease::Linear, .loop = Loop::PingPong});
    co_await wait(time);
    tween::stop(node());
}

// Takes the place of the inherited MoveBack. It awaits goHome, so the popup opens only when that
// has finished and a further second has passed.
Routine SthethoTool::MoveBack() {
    co_await goHome();
    clearFace();
    co_await wait(1s);
    if (auto* exit = findComponent<Exit>()) exit->StopIEnum();
    _gameMangaer1->PopupPanelEnable();
}

} // namespace game
