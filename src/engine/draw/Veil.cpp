#include "engine/draw/Veil.h"

#include "engine/draw/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Beyond so many boxes, the two that waste the least when joined are joined: the picture and the veil are cut along
/// every box's edges.
constexpr std::size_t kMostBoxes = 16;
/// Off a whole pixel by less than this, a corner is on it.
constexpr float kPixelSlack = 1e-3F;

float area(const Rect& rect) { return rect.size().x * rect.size().y; }

Rect joined(const Rect& one, const Rect& other) { return {glm::min(one.min, other.min), glm::max(one.max, other.max)}; }

bool unclipped(const PlacedVisual& one, const Rect& visible) {
    return one.clip.contains(visible.min) && one.clip.contains(visible.max);
}

/// The box on the canvas, grown to whole pixels of the screen, so that the veil over it and the picture under it,
/// each cut along its edges, meet exactly.
Rect onWholePixels(const Rect& box, const View& view) {
    const Vec2 one = view.canvasToScreen(box.min);
    const Vec2 other = view.canvasToScreen(box.max);
    const Vec2 low = glm::floor(glm::min(one, other) + kPixelSlack);
    const Vec2 high = glm::ceil(glm::max(one, other) - kPixelSlack);
    const Vec2 a = view.screenToCanvas(low);
    const Vec2 b = view.screenToCanvas(high);
    return {glm::min(a, b), glm::max(a, b)};
}

/// Its corners lie on whole pixels, so the renderer leaves it where it is, as it does the veil.
bool liesOnPixels(const Rect& box, const View& view) {
    const auto whole = [](Vec2 at) {
        return glm::all(glm::lessThan(glm::abs(at - glm::round(at)), Vec2(kPixelSlack)));
    };
    return whole(view.canvasToScreen(box.min)) && whole(view.canvasToScreen(box.max));
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// A box that another holds is dropped, and beyond a few, the two that waste the least when joined are joined: a box
/// larger than what it holds only draws a little more in the dearer way.
void joinBoxes(std::vector<Rect>& boxes) {
    std::erase_if(boxes, [&boxes](const Rect& box) {
        return std::ranges::any_of(boxes, [&box](const Rect& other) {
            return &other != &box && holds(other, box) && (other.min != box.min || other.max != box.max);
        });
    });
    while (boxes.size() > kMostBoxes) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        float leastWaste = INFINITY;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                if (const float waste = area(joined(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]) +
                                        area(boxes[i].intersection(boxes[j]));
                    waste < leastWaste)
                    leastWaste = waste, best = {i, j};
        boxes[best.first] = joined(boxes[best.first], boxes[best.second]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
}

} // namespace

bool drawVeiled(std::span<const PlacedVisual> shown, std::span<const Rect> covers,
                std::span<const std::size_t> coversAbove, const View& view, Renderer& renderer) {
    if (shown.size() < 2) return false;
    const Rect visible = view.visible();
    const PlacedVisual& top = shown.back();
    const PlacedVisual& bottom = shown.front();
    const auto* veil = dynamic_cast<const Image*>(top.visual);
    const auto* ground = dynamic_cast<const Image*>(bottom.visual);
    if (!veil || !ground || !unclipped(top, visible) || !unclipped(bottom, visible)) return false;
    const std::optional<Colour> colour = veil->veilOver(top.toCanvas, visible);
    if (!colour || !ground->hides(bottom.toCanvas, visible)) return false;
    if (const std::optional<Rect> box = ground->drawnBox(renderer, bottom.toCanvas); !box || !liesOnPixels(*box, view))
        return false;

    const std::span<const PlacedVisual> between = shown.subspan(1, shown.size() - 2);
    std::vector<Rect> boxes;
    for (const PlacedVisual& one : between) {
        const std::optional<Rect> box = one.visual->drawnBox(renderer, one.toCanvas);
        if (!box) return false;
        if (const Rect kept = box->intersection(one.clip).intersection(visible); area(kept) > 0)
            boxes.push_back(onWholePixels(kept, view));
    }
    joinBoxes(boxes);

    renderer.fillView(visible, {colour->r, colour->g, colour->b, 1});
    renderer.setClip(bottom.clip);
    ground->drawSplit(renderer, bottom.toCanvas, covers.first(coversAbove[0]), boxes, 1 - colour->a);
    for (std::size_t i = 0; i < between.size(); ++i) {
        renderer.setClip(between[i].clip);
        between[i].visual->drawUnder(renderer, between[i].toCanvas, covers.first(coversAbove[i + 1]));
    }
    renderer.setClip(top.clip);
    veil->drawSplit(renderer, top.toCanvas, {}, boxes, std::nullopt);
    return true;
}

} // namespace engine
