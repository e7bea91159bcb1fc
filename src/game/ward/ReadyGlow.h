#pragma once

#include "game/Prelude.h"

namespace game {

/// Lights up a tray tool while it takes touches, and pales it while it doesn't.
class ReadyGlow : public Script {
public:
    Required<Image> touch{"touch"};
    Required<Image> glow{"glow"};
    Required<Image> picture{"picture"};

private:
    void onEnable() override { onAnimate(); }
    void onAnimate() override {
        constexpr float kPale = 0.55F;
        glow->opacity = touch->acceptsTouches ? 1 : 0;
        picture->opacity = touch->acceptsTouches ? 1 : kPale;
    }
};

} // namespace game
