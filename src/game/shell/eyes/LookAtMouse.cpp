#include "game/shell/eyes/LookAtMouse.h"

#include "game/shell/eyes/DragEvents.h"

#include <algorithm>
#include <array>

namespace game {
namespace Kelvora {
namespace {

using namespace dragEvents;

constexpr std::array kStarts{&eyemoveOn,      &BpTooleyemove,  &thermoEyeOn, &sthethoEyeOn,
                             &oxygenToolEyOn, &tabletToolEyOn, &EyeiceEyeOn};
constexpr std::array kEnds{&eyemoveoof,      &BpTooleyeDontmove, &thermoEyeOff, &sthethoEyeOff,
                           &oxygenToolEyOff, &tabletToolEyOff,   &EyeiceEyeOff};

} // namespace

// Listening while enabled, and not only from creation, so that a face put away and shown again still follows.
void LookAtMouse::onEnable() {
    for (Signal* event : kStarts) event->add(*this, &LookAtMouse::mouseMovementOn);
    for (Signal* event : kEnds) event->add(*this, &LookAtMouse::mouseMovementOff);
}

void LookAtMouse::onDisable() {
    for (Signal* event : kStarts) event->remove(*this);
    for (Signal* event : kEnds) event->remove(*this);
    // The end of a drag that comes while it is away goes unheard.
    activeEye = false;
}

void LookAtMouse::onFrame() {
    Vec2 target = transformPoint(node().parent()->toWorld(), _origin);
    if (activeEye) target += limitLength(world().pointer.worldPosition() - target, maxDistance);
    node().setWorldPosition(blend(node().worldPosition(), target, std::min(speed * frameTime(), 1.F)));
}

} // namespace Kelvora

void moveIrish::onFrame() {
    const Vec2 spot = world().view.viewportToWorld(world().pointer.pixelPosition());
    node().position = Rect{{xmin, ymin}, {xmax, ymax}}.clamp(spot);
}

} // namespace game
