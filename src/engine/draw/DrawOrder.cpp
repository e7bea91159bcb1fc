#include "engine/draw/DrawOrder.h"

#include "engine/draw/Canvas.h"

#include <algorithm>

namespace engine {
namespace {

void gather(const Node& node, PlacedVisual place, std::vector<PlacedVisual>& placed) {
    place.toCanvas *= node.toParent();
    if (isCollapsed(place.toCanvas)) return;
    if (const auto* canvas = node.find<Canvas>()) {
        place.onCanvas = true;
        place.order = canvas->layer;
    }
    for (const auto& component : node.components()) {
        place.visual = component->isLive() ? dynamic_cast<const Visual*>(component.get()) : nullptr;
        if (!place.visual) continue;
        if (!place.onCanvas) place.order = place.visual->order;
        placed.push_back(place);
    }
    if (const auto* clip = node.find<ClipRect>(); clip && clip->isLive())
        place.clip = place.clip.intersection(transformBounds(place.toCanvas, clip->rect));
    for (const auto& child : node.children())
        if (child->isActive()) gather(*child, place, placed);
}

} // namespace

std::vector<PlacedVisual> drawOrder(Node& root, const View& view) {
    std::vector<PlacedVisual> placed;
    gather(root, {nullptr, makeAffine({0, 0}, 0, view.toCanvas({1, 1})), view.visible(), false, 0}, placed);
    std::ranges::stable_sort(placed, {}, [](const PlacedVisual& one) { return std::pair(one.onCanvas, one.order); });
    return placed;
}

void drawTree(Node& root, const View& view, Renderer& renderer) {
    renderer.begin(view);
    for (const PlacedVisual& placed : drawOrder(root, view)) {
        renderer.setClip(placed.clip);
        placed.visual->draw(renderer, placed.toCanvas);
    }
}

} // namespace engine
