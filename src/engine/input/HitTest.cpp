/*
 * Finds the node under a canvas point. Images on a canvas are asked first, front to back, and only
 * if none takes the point are the sprites' colliders asked, in world units. The reach test runs
 * the same search from the middle of an image's touch area.
 */
#include "engine/input/HitTest.h"

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Image.h"
#include "engine/input/Collider.h"
#include "engine/input/TouchEvents.h"

#include <limits>

namespace engine {
namespace {

Node* topmostImage(std::span<const PlacedVisual> placed, Vec2 point) {
    // Front to back.
    for (std::size_t i = placed.size(); i-- > 0;) {
        const PlacedVisual& one = placed[i];
        if (!one.onCanvas || !one.clip.contains(point)) continue;
        if (const auto area = one.visual->touchRect(); area && area->contains(untransformPoint(one.toCanvas, point)))
            return &one.visual->node();
    }
    return nullptr;
}

Node* topmostCollider(SceneTree& tree, Vec2 worldPoint) {
    Node* topmost = nullptr;
    int depth = std::numeric_limits<int>::min();
    for (const PressBox& box : tree.pressBoxes()) {
        // A collider on a node that draws nothing lies at the depth of the nearest ancestor that does.
        const int boxDepth = box.depth ? box.depth->order : 0;
        // A tie in depth goes to the later box: with depths 3, 5 and 5 all under the point, the
        // third wins.
        if (boxDepth < depth || !box.collider->contains(worldPoint)) continue;
        depth = boxDepth;
        topmost = &box.collider->node();
    }
    return topmost;
}

} // namespace

Hit hitTest(SceneTree& tree, const View& view, Vec2 canvasPoint) {
    return hitTest(drawOrder(tree, view), tree, view, canvasPoint);
}

Hit hitTest(std::span<const PlacedVisual> placed, SceneTree& tree, const View& view, Vec2 canvasPoint) {
    if (Node* node = topmostImage(placed, canvasPoint)) return {node, true};
    return {topmostCollider(tree, view.toWorld(canvasPoint)), false};
}

bool isWithinReach(SceneTree& tree, const View& view, const Overlay& overlay, const Image& image) {
    // An image without a touch area of its own is judged by its bounds.
    const Vec2 middle = image.touchArea.value_or(image.bounds()).centre();
    const Vec2 place = view.toCanvas(transformPoint(image.node().toWorld(), middle));
    if (!view.visible().contains(place) || overlay.covers(place, view)) return false;
    // A child of the image may be hit instead, which still counts; a hit on an ancestor doesn't.
    const Node* hit = hitTest(tree, view, place).node;
    return hit && hit->isWithin(image.node());
}

} // namespace engine
