#include "engine/draw/DrawOrder.h"

#include "engine/draw/Backdrop.h"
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

namespace {

/// Visuals to be drawn back to front, each under the covers of those after it in the run.
class Run {
public:
    explicit Run(std::span<const PlacedVisual> shown) : shown_(shown), coversAbove_(shown.size()) {
        // What each visual has over it, front to back: the covers of those drawn after it.
        for (std::size_t i = shown.size(); i-- > 0;) {
            coversAbove_[i] = covers_.size();
            shown[i].visual->addCovers(shown[i].toCanvas, covers_);
            for (std::size_t added = coversAbove_[i]; added < covers_.size(); ++added)
                covers_[added] = covers_[added].intersection(shown[i].clip);
        }
    }

    void draw(std::size_t i, Renderer& renderer, const std::optional<Rect>& within = std::nullopt) const {
        const Rect clip = within ? shown_[i].clip.intersection(*within) : shown_[i].clip;
        if (within && (clip.size().x <= 0 || clip.size().y <= 0)) return;
        renderer.setClip(clip);
        shown_[i].visual->drawUnder(renderer, shown_[i].toCanvas, std::span(covers_).first(coversAbove_[i]));
    }
    void draw(Renderer& renderer, const std::optional<Rect>& within = std::nullopt) const {
        for (std::size_t i = 0; i < shown_.size(); ++i) draw(i, renderer, within);
    }
    /// Draws the run the cheaper way if it lies under a veil (see `engine::drawVeiled`); false, having drawn
    /// nothing, if it does not.
    bool drawVeiled(const View& view, Renderer& renderer) const {
        return engine::drawVeiled(shown_, covers_, coversAbove_, view, renderer);
    }

private:
    std::span<const PlacedVisual> shown_;
    std::vector<Rect> covers_;
    std::vector<std::size_t> coversAbove_;
};

/// How many of them lie under the last backdrop, it included; 0 without one.
std::size_t underBackdrop(std::span<const PlacedVisual> shown) {
    const auto last = std::ranges::find_if(shown.rbegin(), shown.rend(),
                                           [](const PlacedVisual& one) { return one.visual->endsBackdrop; });
    return static_cast<std::size_t>(shown.rend() - last);
}

/// Draws what lies under a backdrop, or has the renderer show its copy of it; returns how much of `shown` is done.
std::size_t drawBackdrop(std::span<const PlacedVisual> shown, const View& view, Renderer& renderer) {
    const std::size_t under = underBackdrop(shown);
    if (under == 0) {
        renderer.dropBackdrop();
        return 0;
    }
    // A copy holds the whole of that part: it is drawn only with what covers it from within.
    const Run part(shown.first(under));
    std::vector<BackdropLayer> layers;
    layers.reserve(under);
    for (std::size_t i = 0; i < under; ++i) {
        Fingerprint fingerprint;
        fingerprint.begin(view);
        part.draw(i, fingerprint);
        layers.push_back({fingerprint.value(), fingerprint.bounds()});
    }
    const BackdropUse use = renderer.useBackdrop(layers);
    switch (use.kind) {
    case BackdropUse::Draw: return 0;
    case BackdropUse::Keep: part.draw(renderer), renderer.backdropDrawn(); return under;
    case BackdropUse::Shown:
        if (use.redraw) part.draw(renderer, use.redraw);
        return under;
    }
    return 0;
}

} // namespace

void drawTree(SceneTree& tree, const View& view, Renderer& renderer) {
    renderer.begin(view);
    const std::vector<PlacedVisual> placed = drawOrder(tree, view);
    const std::span<const PlacedVisual> shown = uncovered(placed, view.visible());
    // New type is set while the pictures before it are drawn, on the renderer's threads if it has them.
    for (const PlacedVisual& one : shown) one.visual->announce(renderer);
    const std::size_t done = drawBackdrop(shown, view, renderer);
    const Run rest(shown.subspan(done));
    if (done == 0 && rest.drawVeiled(view, renderer)) return;
    rest.draw(renderer);
}

} // namespace engine
