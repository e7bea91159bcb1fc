/*
 * Takes a marker from its drop on the target, through the tracing, to its way home. A hit locks
 * the tool's own node and arms its picture in the hand instead, so the two tags tell a tool that
 * can be carried from one that can trace. Each accepted drag event then moves the tool and fills
 * the line by fixed amounts. When the fill reaches its end value the picture is locked again and a
 * routine sends the tool and then the tray away.
 */
#include "game/surgery/kneerib/TraceTool.h"

namespace game::Kelvora {
namespace {

const TraceTool::Values kKneeMarker{.target = "MarkerCollider",
                                    .pose = {40, 135},
                                    .parkTime = 0.25s,
                                    .turn = 30,
                                    .turnSpace = Space::World,
                                    .traceAfter = 0s,
                                    .parkSound = &SoundController::PlayInjectionInsertSound,
                                    .direction = TraceTool::Direction::Down,
                                    .stepPerEvent = TraceTool::kKneeStep,
                                    .fillPerEvent = TraceTool::kLineShare,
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
                                   .stepPerEvent = TraceTool::kKneeStep,
                                   .fillPerEvent = TraceTool::kLineShare,
                                   .endFill = 1};

} // namespace

void TraceTool::onHit(Collider& target) {
    // Contact with any other collider leaves the tool armed and in the hand.
    if (target.node().name() != values_.target) return;
    trigger().disable();
    lock();
    park(target.node(), values_.pose, {.time = values_.parkTime, .ease = values_.parkEase});
    // The test is for a value being present, so an angle of 0 would still turn the tool.
    if (values_.turn)
        tween::rotateTo(node(), *values_.turn,
                        {.time = values_.parkTime, .ease = Ease::InOutSine, .space = values_.turnSpace});
    // The rib marker waits 0.5 s, as long as its parking takes, so it can trace once it has
    // arrived. A delay of zero arms the picture within this call.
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
    // The comparison is strict, so an event in which the finger rests gives no progress.
    return values_.direction == Direction::Down ? now.y < LastPosition.y : now.x > LastPosition.x;
}

// With a share of 0.007 a full line takes about 143 accepted events, since 142 reach only 0.994;
// at 2.8 a step the tool has then travelled about 400 units.
void TraceTool::Trace() {
    const Vec2 now = world().pointer.canvasPosition();
    if (traceArmed() && wentTheRightWay(now) && line->fill() < 1) {
        const Vec2 step =
            values_.direction == Direction::Down ? Vec2(0, -values_.stepPerEvent) : Vec2(values_.stepPerEvent, 0);
        node().position += step;
        line->setFill(line->fill() + values_.fillPerEvent);
        // Counted shares add up in float, so the last one lands on the end value exactly as it would in play.
        if (line->fill() >= values_.endFill) {
            // Locking here makes traceArmed() false, so later drag events can't start the return a
            // second time.
            Kelvora::lock(*moving_tool);
            if (traceHint) traceHint->hide();
            onTraced();
            start(&TraceTool::traceBack);
        }
    }
    // Noted after refused events too, so direction is judged from the previous event: going down
    // through y 100, 104, 103, the last one counts.
    LastPosition = now;
}

Routine TraceTool::traceBack() {
    // The tray's 0.3 s delay outlasts the 0.25 s glide, so the tool is home before the tray
    // leaves.
    co_await wait(0.2s);
    fullReturn();
    handBack(0.3s);
}

G1_D_Marker::G1_D_Marker() : TraceTool(kKneeMarker) {}

G2_D_Marker::G2_D_Marker() : TraceTool(kRibMarker) {}

} // namespace game::Kelvora
