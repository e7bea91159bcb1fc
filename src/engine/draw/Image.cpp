#include "engine/draw/Image.h"

#include <algorithm>

namespace engine {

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
    const Rect whole = bounds();
    const Rect filled{whole.min + whole.size() * part.min, whole.min + whole.size() * part.max};
    renderer.drawTriangles(picture.info(), quadVertices(toCanvas, filled, shownColour(), part), Blend::Normal);
}

Rect Sprite::bounds() const {
    const Rect rect = Image::bounds();
    return size ? rect : Rect{rect.min / kCanvasPerWorldUnit, rect.max / kCanvasPerWorldUnit};
}

} // namespace engine
