#pragma once

#include "engine/draw/Picture.h"
#include "engine/draw/Visual.h"

#include <optional>

namespace engine {

/// The side from which an image fills.
enum class FillFrom { Left, Right, Bottom, Top };

/// A picture in canvas units, or without one a rectangle of plain colour.
class Image : public Visual {
public:
    Image() = default;
    explicit Image(Picture shown) : picture(std::move(shown)) {}

    Picture picture;
    /// Stretches it to this size, centred on the node.
    std::optional<Vec2> size;
    FillFrom fillFrom = FillFrom::Left;

    /// On a canvas: it takes the presses that land on it, however transparent it is.
    bool acceptsTouches = false;
    /// Where it takes them, if not over its own rectangle.
    std::optional<Rect> touchArea;

    float fill() const { return fill_; }
    void setFill(float amount);

    /// In the node's units.
    virtual Rect bounds() const;
    void draw(Renderer& renderer, const Affine& toCanvas) const override;
    void drawUnder(Renderer& renderer, const Affine& toCanvas, std::span<const Rect> covers) const override;
    bool hides(const Affine& toCanvas, const Rect& area) const override;
    void addCovers(const Affine& toCanvas, std::vector<Rect>& covers) const override;
    std::optional<Rect> touchRect() const override;
    std::optional<Rect> drawnBox(Renderer& renderer, const Affine& toCanvas) const override;
    /// Its colour, if it is a translucent rectangle of plain colour, upright, over the whole of `area`.
    std::optional<Colour> veilOver(const Affine& toCanvas, const Rect& area) const;
    /// Draws it under `covers` in two parts: as it is within `boxes`, rectangles on the canvas, and elsewhere at
    /// `opacityElsewhere` of its opacity, or not at all without it.
    void drawSplit(Renderer& renderer, const Affine& toCanvas, std::span<const Rect> covers,
                   std::span<const Rect> boxes, std::optional<float> opacityElsewhere) const;
    void addPictures(std::vector<const PictureInfo*>& held) const override {
        if (picture) held.push_back(picture.info());
    }

private:
    /// What is drawn of the picture, in fractions of its bounds from the bottom left: what its fill shows, less
    /// a clear rim.
    Rect drawnPart() const;

    float fill_ = 1;
};

/// A picture in world units.
class Sprite : public Image {
public:
    using Image::Image;
    Rect bounds() const override;
};

} // namespace engine
