#pragma once

#include "autoplay/Steps.h"

namespace autoplay {

/// A toddler at the screen: random taps, drags, grabs and drops, extra fingers, pauses and trips to the background.
/// It avoids only the buttons that leave the level.
class Storm {
public:
    Storm(Hand& hand, Chance& chance) : hand_(hand), chance_(chance) {}

    void rage(Seconds time, const Condition& mustStop);

private:
    void doSomething();
    Vec2 anywhere();
    /// On something that reacts or that a tool can meet, if there is anything.
    Vec2 somewhereInteresting();
    void wander(Vec2 from, const std::function<void()>& midway = {});
    void extraFinger();
    void pauseAndResume();

    Hand& hand_;
    Chance& chance_;
};

} // namespace autoplay
