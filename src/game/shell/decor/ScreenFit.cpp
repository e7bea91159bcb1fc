/*
 * Scales or places nodes by the visible world, refitting when the screen size differs from the one
 * last fitted or R goes down. A node without a sprite is left unscaled.
 */
#include "game/shell/decor/ScreenFit.h"

#include "game/shell/state/MyConstants.h"

#include <array>

namespace game {

void ScreenFit::onFrame() {
    const Vec2 screen = world().view.screenSize;
    if (std::exchange(fittedTo_, screen) != screen || world().keys.wentDown('R')) fit();
}

std::optional<float> ScreenFit::scaleToViewWidth(int axis) const {
    const auto* sprite = node().find<Sprite>();
    if (!sprite) return {};
    // A view 10 wide and a sprite 4 long give 2.5.
    return world().view.visibleWorld().size().x / sprite->bounds().size()[axis];
}

void ScaleHeightToScreenHeight::Resize() {
    if (const auto scale = scaleToViewWidth(1)) node().setScale(*scale);
}

namespace Kelvora {

void ScaleWidthToScreenWidth::Resize() {
    const auto scale = scaleToViewWidth(0);
    if (!scale) return;
    MyConstants::RESIZE_DIFF = 1 - *scale;
    node().scale = {*scale, keepsHeight_ ? 1 : *scale};
}

void MySetAnchor::SetAnchorMethod() {
    // The order must match the enumerators of MyAnchorPoint. CenterTop is 5, so its share is {0.5,
    // 1}: half the width, full height.
    static constexpr std::array<Vec2, 9> kShares{
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}, {0.5, 0.5}}};
    const auto index = static_cast<std::size_t>(_MyAnchorPoint);
    const Rect view = world().view.visibleWorld();
    if (index < kShares.size()) node().setWorldPosition(view.min + view.size() * kShares[index]);
}

} // namespace Kelvora
} // namespace game
