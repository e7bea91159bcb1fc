#include "game/blooddraw/TrayLanding.h"

namespace game {
namespace {

/// Closer than this, the swap is not seen as a jump.
constexpr float kUnseen = 2;

} // namespace

void TrayLanding::onStart() {
    home_ = node().position;
    wasShown_ = node().get<Image>().isEnabled();
}

void TrayLanding::onAnimate() {
    const bool shown = node().get<Image>().isEnabled();
    if (shown && !wasShown_ && length(twin->position - home_) > kUnseen) {
        node().position = twin->position;
        tween::moveTo(node(), home_, {.time = kGlideTime});
    }
    wasShown_ = shown;
}

} // namespace game
