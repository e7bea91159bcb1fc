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

std::span<const PlacedVisual> uncovered(std::span<const PlacedVisual> placed, const Rect& visible) {
    const auto cover = std::ranges::find_if(placed.rbegin(), placed.rend(), [&visible](const PlacedVisual& one) {
        const bool unclipped = one.clip.contains(visible.min) && one.clip.contains(visible.max);
        return unclipped && one.visual->hides(one.toCanvas, visible);
    });
    return cover == placed.rend() ? placed : placed.last(static_cast<std::size_t>(cover - placed.rbegin()) + 1);
}

void drawTree(Node& root, const View& view, Renderer& renderer) {
    renderer.begin(view);
    const std::vector<PlacedVisual> placed = drawOrder(root, view);
    const std::span<const PlacedVisual> shown = uncovered(placed, view.visible());
    // What each visual has over it, front to back: the covers of those drawn after it.
    std::vector<Rect> covers;
    std::vector<std::size_t> coversAbove(shown.size());
    for (std::size_t i = shown.size(); i-- > 0;) {
        coversAbove[i] = covers.size();
        shown[i].visual->addCovers(shown[i].toCanvas, covers);
        for (std::size_t added = coversAbove[i]; added < covers.size(); ++added)
            covers[added] = covers[added].intersection(shown[i].clip);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        renderer.setClip(shown[i].clip);
        shown[i].visual->drawUnder(renderer, shown[i].toCanvas, std::span(covers).first(coversAbove[i]));
    }
}

} // namespace engine
