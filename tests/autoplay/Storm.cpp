/*
 * Plays random input into the running game through a borrowed Hand until a time budget is spent or
 * the caller's condition holds. One pass of the loop draws a hand speed, picks a place and an
 * action, then pauses. Places come from the shown nodes or from the visible view, and a start that
 * would hit a leaving button is dropped. Hand and Chance are held by reference, so both must
 * outlive the Storm.
 */
#include "autoplay/Storm.h"

#include "engine/input/HitTest.h"
#include "scenes/pieces/Buttons.h"

namespace autoplay {
namespace {

// Climbs from the node hit towards the root, since a touch may land on a child of the tagged
// button. A place that hits nothing gives false.
bool leavesLevel(Vec2 place) {
    for (const Node* node = hitTest(world().tree, world().view, place).node; node; node = node->parent())
        if (node->tag == scenes::kLeavesLevel) return true;
    return false;
}

void visitBackground() {
    world().setAppPaused(true);
    world().setAppPaused(false);
}

} // namespace

void Storm::rage(Seconds time, const Condition& mustStop) {
    // A level left midway unwinds out of here: the steps after it must still be played at the usual speed, or a
    // quick stroke jumps over its target between two frames.
    const struct UsualSpeed {
        Hand& hand;
        float speed;
        ~UsualSpeed() { hand.speed = speed; }
    } usual{hand_, hand_.speed};
    // Counted in its own pauses, since the game's clocks stand still while an ad covers it.
    for (Seconds spent = 0s; spent < time && !mustStop();) {
        hand_.speed = chance_.between(1200, 9000);
        doSomething();
        const Seconds pause(chance_.between(0.02F, 0.1F));
        hand_.wait(pause);
        // Gestures add their own time on top: a budget of 30s means roughly 300 actions at pauses
        // of 0.1s and 1500 at 0.02s.
        spent += pause;
    }
}

void Storm::doSomething() {
    const Vec2 place = chance_.below(0, 4) == 0 ? anywhere() : somewhereInteresting();
    if (leavesLevel(place)) return;
    // Of twelve equal chances, cases 0 to 3 get one each, a tap gets three and a plain drag the
    // remaining five.
    switch (chance_.below(0, 12)) {
    case 0: return pauseAndResume();
    case 1: return visitBackground();
    case 2: return wander(place, visitBackground);
    case 3: return wander(place, [this] { extraFinger(); });
    case 4:
    case 5:
    case 6: return hand_.tap(place);
    default: return wander(place);
    }
}

Vec2 Storm::anywhere() {
    const Rect view = world().view.visible();
    return {chance_.between(view.min.x, view.max.x), chance_.between(view.min.y, view.max.y)};
}

Vec2 Storm::somewhereInteresting() {
    std::vector<Vec2> places;
    world().tree.root().visitShown([&places](Node& node) {
        const auto* image = node.find<Image>();
        if (!node.find<Collider>() && !(image && image->acceptsTouches)) return;
        const Vec2 place = *Spot{[&node] { return &node; }}.position();
        if (world().view.visible().contains(place)) places.push_back(place);
    });
    return places.empty() ? anywhere() : places[chance_.below(0, static_cast<int>(places.size()))];
}

void Storm::wander(Vec2 from, const std::function<void()>& midway) {
    hand_.press(from);
    hand_.moveTo(from + Vec2{chance_.between(-90, 90), chance_.between(-90, 90)});
    // Runs while the finger is still down, so the game meets the interruption in mid-drag.
    if (midway) midway();
    for (int legs = chance_.below(0, 3); legs > 0; --legs)
        hand_.moveTo(chance_.below(0, 2) == 0 ? anywhere() : somewhereInteresting());
    hand_.lift();
}

void Storm::extraFinger() {
    using enum PointerEvent::Kind;
    const Vec2 place = somewhereInteresting();
    if (leavesLevel(place)) return;
    Hand::send(Down, 1, place);
    hand_.wait(0.05s);
    Hand::send(Move, 1, anywhere());
    hand_.wait(0.05s);
    // Lifts at the place checked above, not where the move went.
    Hand::send(Up, 1, place);
}

void Storm::pauseAndResume() {
    for (const Spot& button : {at("PauseButton"), at("ResumeButton")}) {
        if (button.isTouchable()) hand_.tap(*button.position());
        hand_.wait(Seconds(chance_.between(0.05F, 0.4F)));
    }
}

} // namespace autoplay
