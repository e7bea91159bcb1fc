/*
 * Works out where a spot lies and whether a press there would reach its node, asking the scene
 * afresh on every call because nodes move, appear and vanish.
 */
#include "autoplay/Spot.h"

#include "engine/input/HitTest.h"

namespace autoplay {
namespace {

Vec2 middleOf(const Node& node) {
    if (const auto* image = node.find<Image>(); image && image->acceptsTouches)
        return image->touchArea.value_or(image->bounds()).centre();
    const auto* box = node.find<Collider>();
    return box ? box->offset : Vec2(0);
}

} // namespace

// Empty while the node is missing, so dereference it only after a check such as `isTouchable`.
std::optional<Vec2> Spot::position() const {
    if (!node) return offset;
    const Node* found = node();
    if (!found) return {};
    // The offset is added after the conversion to the canvas, so it neither turns nor scales with
    // the node.
    return world().view.toCanvas(transformPoint(found->toWorld(), middleOf(*found))) + offset;
}

bool Spot::isTouchable() const {
    const auto place = position();
    if (!place || !world().view.visible().contains(*place)) return false;
    // An ad over it takes the finger first.
    if (world().host.services.overlay.covers(*place, world().view)) return false;
    if (!node) return true;
    const Node* hit = hitTest(world().tree, world().view, *place).node;
    return hit && hit->isWithin(*node());
}

Spot at(std::string name, Vec2 offset) {
    return {[name = std::move(name)] { return findNode(name); }, offset};
}

Spot point(Vec2 canvasPosition) { return {{}, canvasPosition}; }

} // namespace autoplay
