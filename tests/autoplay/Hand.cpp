/*
 * Turns canvas positions into touch events and runs one frame after each event of the first
 * finger, so the game meets every press, move and lift separately.
 */
#include "autoplay/Hand.h"

#include <cmath>

namespace autoplay {

using enum PointerEvent::Kind;

void Hand::wait(Seconds time) {
    // Rounded to whole frames: a wait of less than half a frame passes none.
    for (long frames = std::lround(time / kFrameTime); frames > 0; --frames) frame_();
}

void Hand::send(PointerEvent::Kind kind, int finger, Vec2 place) {
    world().touch({kind, finger, world().view.canvasToScreen(place)});
}

void Hand::act(PointerEvent::Kind kind, Vec2 place) {
    position_ = place;
    send(kind, 0, place);
    frame_();
}

void Hand::press(Vec2 place) { act(Down, place); }

void Hand::moveTo(Vec2 place) {
    const float stride = speed * kFrameTime.count();
    while (length(place - position_) > stride) act(Move, position_ + limitLength(place - position_, stride));
    act(Move, place);
}

void Hand::lift() { act(Up, position_); }

void Hand::tap(Vec2 place) {
    press(place);
    wait(0.05s);
    lift();
}

} // namespace autoplay
