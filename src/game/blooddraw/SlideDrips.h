#pragma once

#include "game/Prelude.h"

namespace game {

/// On the drops that fall from the syringe onto the slide: they fall while the blood spot grows, and stop soon after
/// the plunger does.
class SlideDrips : public Script {
public:
    static constexpr Seconds kKeepDripping = 0.25s;

    /// The spot on the slide.
    Ref<Node> spot;

private:
    void onAnimate() override;

    float lastSize_ = 0;
    Seconds still_{0};
    bool dripping_ = false;
};

} // namespace game
