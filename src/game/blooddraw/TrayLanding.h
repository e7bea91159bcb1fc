#pragma once

#include "game/Prelude.h"

namespace game {

/// On a tray whose instrument comes home to a place beside it: when the tray's picture comes back, it glides from
/// where the instrument landed into its place, so that nothing jumps.
class TrayLanding : public Script {
public:
    static constexpr Seconds kGlideTime = 0.2s;

    /// The picture that follows the finger out of this tray, in the same parent's units.
    Ref<Node> twin;

private:
    void onStart() override;
    void onAnimate() override;

    Vec2 home_{0, 0};
    bool wasShown_ = false;
};

} // namespace game
