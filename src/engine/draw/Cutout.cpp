/*
 * Splits a rectangle along every box edge that falls inside it, which gives a grid of cells. Each
 * cell is left out, solid or blended, and runs of one kind along a row are handed to the callback
 * as single pieces.
 */
#include "engine/draw/Cutout.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

/// The edges of the boxes that lie within `from` to `to` on one axis, with those two, in order.
std::vector<float> edgesOf(std::span<const Rect> covered, std::span<const Rect> solid, float from, float to,
                           float Vec2::*axis) {
    std::vector<float> edges{from, to};
    for (const std::span<const Rect> boxes : {covered, solid})
        for (const Rect& box : boxes)
            for (const float edge : {box.min.*axis, box.max.*axis})
                if (edge > from && edge < to) edges.push_back(edge);
    std::ranges::sort(edges);
    // Boxes that share an edge would otherwise make cells of no width. A rectangle with no extent
    // on an axis keeps one edge there, and so yields no pieces.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

bool spans(const Rect& box, const Rect& cell) {
    // Testing the whole cell is enough: the grid has every box edge within it, so no box covers
    // just part of a cell.
    return box.min.x <= cell.min.x && box.max.x >= cell.max.x && box.min.y <= cell.min.y && box.max.y >= cell.max.y;
}

} // namespace

void cutOut(const Rect& whole, std::span<const Rect> covered, std::span<const Rect> solid,
            const std::function<void(const Rect&, Piece)>& piece) {
    const std::vector<float> xs = edgesOf(covered, solid, whole.min.x, whole.max.x, &Vec2::x);
    const std::vector<float> ys = edgesOf(covered, solid, whole.min.y, whole.max.y, &Vec2::y);
    // With x and y from 0 to 10 and a covered box from 4 to 6 on both, the bands are 0 to 4, 4 to
    // 6 and 6 to 10; the middle one gives two pieces, the others one each.
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        // The run of cells of one kind that the band has open, from its left edge.
        std::optional<Piece> open;
        float openedAt = 0;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const Rect cell{{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}};
            const auto under = [&cell](std::span<const Rect> boxes) {
                return std::ranges::any_of(boxes, [&cell](const Rect& box) { return spans(box, cell); });
            };
            const std::optional<Piece> kind =
                under(covered) ? std::nullopt : std::optional(under(solid) ? Piece::Solid : Piece::Blended);
            if (kind == open) continue;
            if (open) piece({{openedAt, ys[j]}, {xs[i], ys[j + 1]}}, *open);
            open = kind;
            openedAt = xs[i];
        }
        // The last run has no change of kind after it to close it.
        if (open) piece({{openedAt, ys[j]}, {xs.back(), ys[j + 1]}}, *open);
    }
}

} // namespace engine
