#pragma once

#include "autoplay/Spot.h"

namespace autoplay {

/// The only way in which the automatic player acts: pointer events at screen positions, and letting time pass.
/// It takes canvas positions, and sends them as pixels.
class Hand {
public:
    explicit Hand(std::function<void()> frame) : frame_(std::move(frame)) {}

    /// In canvas units a second.
    float speed = 1500;

    void wait(Seconds time);
    void press(Vec2 place);
    /// In a straight line, at `speed`.
    void moveTo(Vec2 place);
    void lift();
    void tap(Vec2 place);
    Vec2 position() const { return position_; }

    /// For other fingers than the first.
    static void send(PointerEvent::Kind kind, int finger, Vec2 place);

private:
    void act(PointerEvent::Kind kind, Vec2 place);

    std::function<void()> frame_;
    Vec2 position_{0, 0};
};

} // namespace autoplay
