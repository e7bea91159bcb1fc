#include "engine/input/HitTest.h"

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Image.h"
#include "engine/input/Collider.h"
#include "engine/input/TouchEvents.h"

#include <limits>

namespace engine {
namespace {

Node* topmostImage(SceneTree& tree, const View& view, Vec2 point) {
    Node* topmost = nullptr;
    for (const PlacedVisual& placed : drawOrder(tree.root(), view)) {
        const auto* image = dynamic_cast<const Image*>(placed.visual);
        if (!placed.onCanvas || !image || !image->acceptsTouches || !placed.clip.contains(point)) continue;
        if (image->touchArea.value_or(image->bounds()).contains(untransformPoint(placed.toCanvas, point)))
            topmost = &image->node();
    }
    return topmost;
}

/// A collider on a node that draws nothing lies at the depth of the nearest ancestor that does.
int depthOf(const Node* node) {
    for (; node; node = node->parent())
        if (const auto* visual = node->find<Visual>()) return visual->order;
    return 0;
}

Node* topmostCollider(SceneTree& tree, Vec2 worldPoint) {
    Node* topmost = nullptr;
    int depth = std::numeric_limits<int>::min();
    for (const Collider* collider : tree.root().collect<Collider>()) {
        Node& node = collider->node();
        if (!collider->isLive() || !node.find<PressHandler>() || !collider->contains(worldPoint)) continue;
        if (depthOf(&node) < depth) continue;
        depth = depthOf(&node);
        topmost = &node;
    }
    return topmost;
}

} // namespace

Hit hitTest(SceneTree& tree, const View& view, Vec2 canvasPoint) {
    if (Node* node = topmostImage(tree, view, canvasPoint)) return {node, true};
    return {topmostCollider(tree, view.toWorld(canvasPoint)), false};
}

bool isWithinReach(SceneTree& tree, const View& view, const Overlay& overlay, const Image& image) {
    const Vec2 middle = image.touchArea.value_or(image.bounds()).centre();
    const Vec2 place = view.toCanvas(transformPoint(image.node().toWorld(), middle));
    if (!view.visible().contains(place) || overlay.covers(place, view)) return false;
    const Node* hit = hitTest(tree, view, place).node;
    return hit && hit->isWithin(image.node());
}

} // namespace engine
