/*
 * Finds what a banner covers at this moment, and complains once the same name has stayed covered
 * for too long. The three searches read the global world, stop early when there are no banners,
 * and otherwise compare the banners with places or clipped areas from the current draw order.
 * Buttons and spots with a node must also be open to a touch, while pictures need only be drawn.
 * BannerWatch joins the three lists and remembers between frames when each name was first covered.
 */
#include "autoplay/Clearance.h"

#include "engine/draw/DrawOrder.h"
#include "engine/input/HitTest.h"

#include <algorithm>

namespace autoplay {
namespace {

/// Long enough for a scene to swap its banner and a popup to fly in, short next to a child's patience.
constexpr Seconds kBannerGrace = 1s;
/// A place stands for the tip of a finger.
constexpr Vec2 kFingertip{2, 2};

// Rectangles that merely meet at an edge share no width or no height, so they don't count.
bool overlaps(const Rect& one, const Rect& other) {
    const Vec2 shared = one.intersection(other).size();
    return shared.x > 0 && shared.y > 0;
}

/// The banners, unless a full-screen ad covers them and everything else.
std::vector<Rect> banners() {
    const Overlay& overlay = world().host.services.overlay;
    if (overlay.coversApp()) return {};
    return overlay.banners(world().view);
}

bool isUnderBanners(const std::vector<Rect>& banners, const Rect& area) {
    return std::ranges::any_of(banners, [&](const Rect& banner) { return overlaps(area, banner); });
}

/// The button that turns taps on this node into clicks, if it would take one now.
const Button* buttonOf(const Node& node) {
    // The nearest button up the tree decides: a disabled one inside an enabled one ends the search
    // with null.
    for (const Node* owner = &node; owner; owner = owner->parent())
        if (const auto* button = owner->find<Button>())
            return button->isEnabled() && button->isInteractable() ? button : nullptr;
    return nullptr;
}

/// Nothing of the game lies over that place.
bool reaches(std::span<const PlacedVisual> placed, const Node& node, Vec2 place) {
    const Node* hit = hitTest(placed, world().tree, world().view, place).node;
    return hit && hit->isWithin(node);
}

} // namespace

std::vector<std::string> buttonsUnderBanners() {
    const std::vector<Rect> over = banners();
    std::vector<std::string> covered;
    if (over.empty()) return covered;
    const Rect screen = world().view.visible();
    const std::vector<PlacedVisual> placed = drawOrder(world().tree, world().view);
    for (const PlacedVisual& one : placed) {
        const std::optional<Rect> touched = one.onCanvas ? one.visual->touchRect() : std::nullopt;
        const Button* button = touched ? buttonOf(one.visual->node()) : nullptr;
        if (!button) continue;
        // Just the part left by the clip and the screen counts, so a button out of sight is not
        // reported.
        const Rect area = transformBounds(one.toCanvas, *touched).intersection(one.clip).intersection(screen);
        // An area overlaps itself only if it has width and height, so the first test drops empty
        // ones before their centre is used. The search by name keeps a button with several
        // touchable visuals from being listed twice.
        if (overlaps(area, area) && reaches(placed, one.visual->node(), area.centre()) && isUnderBanners(over, area) &&
            std::ranges::find(covered, button->node().name()) == covered.end())
            covered.push_back(button->node().name());
    }
    return covered;
}

std::vector<std::string> spotsUnderBanners(const std::vector<Spot>& spots) {
    const std::vector<Rect> over = banners();
    std::vector<std::string> covered;
    if (over.empty()) return covered;
    const std::vector<PlacedVisual> placed = drawOrder(world().tree, world().view);
    for (const Spot& spot : spots) {
        const auto place = spot.position();
        const Node* node = spot.node ? spot.node() : nullptr;
        // A spot without a node getter is judged by its place alone; one with a getter is skipped
        // while its node is missing or something else would take the touch.
        if (!place || (spot.node && (!node || !reaches(placed, *node, *place)))) continue;
        if (isUnderBanners(over, Rect::around(*place, kFingertip)))
            covered.push_back(node ? node->name() : fmt::format("the place ({}, {})", place->x, place->y));
    }
    return covered;
}

std::vector<std::string> picturesUnderBanners(const std::vector<Spot>& seen) {
    const std::vector<Rect> over = banners();
    std::vector<std::string> covered;
    if (over.empty() || seen.empty()) return covered;
    const Rect screen = world().view.visible();
    const std::vector<PlacedVisual> placed = drawOrder(world().tree, world().view);
    for (const Spot& spot : seen) {
        const Node* node = spot.node ? spot.node() : nullptr;
        if (!node) continue;
        // One covered picture on the node or below it is enough, even if other things of the game
        // lie over it.
        const bool isCovered = std::ranges::any_of(placed, [&](const PlacedVisual& picture) {
            const auto* image = dynamic_cast<const Image*>(picture.visual);
            if (!image || !image->node().isWithin(*node)) return false;
            const Rect area =
                transformBounds(picture.toCanvas, image->bounds()).intersection(picture.clip).intersection(screen);
            return overlaps(area, area) && isUnderBanners(over, area);
        });
        if (isCovered) covered.push_back(node->name());
    }
    return covered;
}

std::vector<Spot> spotsOf(const Gesture& gesture) {
    if (!gesture.perform) return {};
    std::vector<Spot> spots{gesture.start};
    if (gesture.target) spots.push_back(*gesture.target);
    return spots;
}

std::optional<std::string> BannerWatch::look(std::uint64_t frame, const std::vector<Spot>& needed,
                                             const std::vector<Spot>& seen) {
    std::vector<std::string> covered = buttonsUnderBanners();
    std::ranges::move(spotsUnderBanners(needed), std::back_inserter(covered));
    std::ranges::move(picturesUnderBanners(seen), std::back_inserter(covered));
    std::map<std::string, std::uint64_t> stillCovered;
    for (const std::string& name : covered) {
        const auto since = coveredSince_.find(name);
        // A name first covered at frame 100 keeps 100, so at frame 130 its age is 30 frames. The
        // subtraction is unsigned, so `frame` must not go down between calls.
        const std::uint64_t first = since == coveredSince_.end() ? frame : since->second;
        if (static_cast<float>(frame - first) * kFrameTime > kBannerGrace) return name;
        stillCovered.emplace(name, first);
    }
    // Names that were clear in this frame are dropped here, so their grace starts afresh if they
    // are covered again.
    coveredSince_ = std::move(stillCovered);
    return {};
}

} // namespace autoplay
