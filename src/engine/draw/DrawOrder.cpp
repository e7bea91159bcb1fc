#include "engine/draw/DrawOrder.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Veil.h"

#include <algorithm>

namespace engine {
namespace {

/// What a node hands down to its children as the list is walked.
struct Placing {
    Affine toCanvas;
    Rect clip;
    bool onCanvas;
    int order;
};

} // namespace

std::vector<PlacedVisual> drawOrder(SceneTree& tree, const View& view) {
    const std::span<const DrawList::Entry> entries = tree.drawList().entries();
    std::vector<Placing> placings(entries.size());
    std::vector<PlacedVisual> placed;
    const Placing top{makeAffine({0, 0}, 0, view.toCanvas({1, 1})), view.visible(), false, 0};
    for (std::size_t i = 0; i < entries.size();) {
        const DrawList::Entry& entry = entries[i];
        Placing place = entry.parent < 0 ? top : placings[static_cast<std::size_t>(entry.parent)];
        place.toCanvas *= entry.node->toParent();
        // Nothing of it or under it shows.
        if (isCollapsed(place.toCanvas)) {
            i = static_cast<std::size_t>(entry.end);
            continue;
        }
        if (entry.canvas) place.onCanvas = true, place.order = entry.canvas->layer;
        for (const Visual* visual : entry.visuals)
            placed.push_back(
                {visual, place.toCanvas, place.clip, place.onCanvas, place.onCanvas ? place.order : visual->order});
        if (entry.clip) place.clip = place.clip.intersection(transformBounds(place.toCanvas, entry.clip->rect));
        placings[i++] = place;
    }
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

void drawTree(SceneTree& tree, const View& view, Renderer& renderer) {
    renderer.begin(view);
    const std::vector<PlacedVisual> placed = drawOrder(tree, view);
    const std::span<const PlacedVisual> shown = uncovered(placed, view.visible());
    // New type is set while the pictures before it are drawn, on the renderer's threads if it has them.
    for (const PlacedVisual& one : shown) one.visual->announce(renderer);
    // What each visual has over it, front to back: the covers of those drawn after it.
    std::vector<Rect> covers;
    std::vector<std::size_t> coversAbove(shown.size());
    for (std::size_t i = shown.size(); i-- > 0;) {
        coversAbove[i] = covers.size();
        shown[i].visual->addCovers(shown[i].toCanvas, covers);
        for (std::size_t added = coversAbove[i]; added < covers.size(); ++added)
            covers[added] = covers[added].intersection(shown[i].clip);
    }
    if (drawVeiled(shown, covers, coversAbove, view, renderer)) return;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        renderer.setClip(shown[i].clip);
        shown[i].visual->drawUnder(renderer, shown[i].toCanvas, std::span(covers).first(coversAbove[i]));
    }
}

} // namespace engine
