#include "game/shell/popups/PanelAnimation.h"

#include "game/shell/hud/countdown.h"

namespace game {
namespace {

constexpr Seconds kStepTime = 0.3s;
constexpr float kOverlayAlpha = 0.85F;

} // namespace

void PanelAnimation::AnimatePanel() {
    // It opens on a finished operation, over which time must not run out.
    countdown::levelFinished();
    setShown(true);
    Sequence(node())
        .to(property::alpha(*Overlay), kOverlayAlpha, kStepTime)
        .to(property::uniformScale(*popUp), 1, kStepTime);
}

void PanelAnimation::ClosePanel() {
    Sequence(node())
        .to(property::uniformScale(*popUp), 0, kStepTime)
        .to(property::alpha(*Overlay), 0, kStepTime)
        .call([this] { setShown(false); });
}

void PanelAnimation::setShown(bool shown) {
    Overlay->node().setShown(shown);
    popUp->setShown(shown);
}

} // namespace game
