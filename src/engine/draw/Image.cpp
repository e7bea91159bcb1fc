#include "engine/draw/Image.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The part of the picture worth drawing, in fractions of its bounds: a clear rim costs as much to fill as the rest.
Rect inkedPart(const PictureInfo* info) {
    const Rect whole{{0, 0}, {1, 1}};
    if (!info || !info->ink) return whole;
    const Rect& bounds = info->bounds;
    return Rect{(info->ink->min - bounds.min) / bounds.size(), (info->ink->max - bounds.min) / bounds.size()}
        .intersection(whole);
}

} // namespace

void Image::setFill(float amount) { fill_ = std::clamp(amount, 0.F, 1.F); }

Rect Image::bounds() const {
    if (size) return Rect::around({0, 0}, *size);
    return picture ? picture.info()->bounds : Rect{};
}

void Image::draw(Renderer& renderer, const Affine& toCanvas) const {
    if (shownColour().a <= 0) return;
    Rect part{{0, 0}, {1, 1}};
    switch (fillFrom) {
    case FillFrom::Left: part.max.x = fill_; break;
    case FillFrom::Right: part.min.x = 1 - fill_; break;
    case FillFrom::Bottom: part.max.y = fill_; break;
    case FillFrom::Top: part.min.y = 1 - fill_; break;
    }
    part = part.intersection(inkedPart(picture.info()));
    const Rect whole = bounds();
    const Rect filled{whole.min + whole.size() * part.min, whole.min + whole.size() * part.max};
    renderer.drawTriangles(picture.info(), quadVertices(toCanvas, filled, shownColour(), part), Blend::Normal);
}

bool Image::hides(const Affine& toCanvas, const Rect& area) const {
    // Less than a pixel on any screen, for the rounding of a picture that ends exactly at the edge of the view.
    constexpr float kEdgeSlack = 0.01F;
    if (shownColour().a < 1 || fill_ < 1 || (picture && !picture.info()->opaque)) return false;
    const Rect inner{area.min + kEdgeSlack, area.max - kEdgeSlack};
    const Rect own = bounds();
    return std::ranges::all_of(
        std::array{inner.min, inner.max, Vec2(inner.min.x, inner.max.y), Vec2(inner.max.x, inner.min.y)},
        [&](Vec2 corner) { return own.contains(untransformPoint(toCanvas, corner)); });
}

Rect Sprite::bounds() const {
    const Rect rect = Image::bounds();
    return size ? rect : Rect{rect.min / kCanvasPerWorldUnit, rect.max / kCanvasPerWorldUnit};
}

} // namespace engine
