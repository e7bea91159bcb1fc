#include "engine/draw/Image.h"

#include "engine/draw/Cutout.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {
namespace {

/// A box of less than this, in canvas units squared, is not worth cutting out or drawing apart.
constexpr float kLeastCutArea = 64 * 64;
/// Of the covers over a picture, those that hide the most of it are cut out, up to this many.
constexpr std::size_t kMostCovers = 4;
/// A cover is taken as this much smaller on every side than it is, in canvas units, so that neither rounding nor the
/// renderer's moving of it and of what it covers onto whole pixels (up to about two thirds of a pixel each way) ever
/// leaves a pixel at its edge unfilled: it is opaque well beyond its box.
constexpr float kCoverSlack = 1.5F;

const Rect kWhole{{0, 0}, {1, 1}};

/// A box of the picture's own in fractions of its bounds, from the bottom left.
Rect fractionOf(const PictureInfo& info, const Rect& box) {
    const Rect& bounds = info.bounds;
    return Rect{(box.min - bounds.min) / bounds.size(), (box.max - bounds.min) / bounds.size()}.intersection(kWhole);
}

float area(const Rect& rect) { return rect.size().x * rect.size().y; }

/// What lies under `rect`, on the canvas, of the part of a picture over `whole`, in fractions of `whole`.
Rect fractionUnder(const Affine& toCanvas, const Rect& whole, const Rect& part, const Rect& rect) {
    const Vec2 one = untransformPoint(toCanvas, rect.min);
    const Vec2 other = untransformPoint(toCanvas, rect.max);
    return part.intersection(
        {(glm::min(one, other) - whole.min) / whole.size(), (glm::max(one, other) - whole.min) / whole.size()});
}

/// Neither turned nor slanted, so that a box in it is a box on the canvas, and points on one line stay on one.
bool isUpright(const Affine& toCanvas) { return toCanvas[0][1] == 0 && toCanvas[1][0] == 0; }

/// Triangles of one picture, gathered to be drawn in one go.
class Batch {
public:
    Batch(Renderer& renderer, const PictureInfo* picture, Blend blend)
        : renderer_(renderer), picture_(picture), blend_(blend) {}
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    ~Batch() { flush(); }

    void add(const std::array<Vertex, 6>& quad) {
        if (size_ + quad.size() > vertices_.size()) flush();
        std::ranges::copy(quad, vertices_.begin() + static_cast<std::ptrdiff_t>(size_));
        size_ += quad.size();
    }

private:
    void flush() {
        if (size_ > 0) renderer_.drawTriangles(picture_, std::span(vertices_).first(size_), blend_);
        size_ = 0;
    }

    static constexpr std::size_t kQuads = 32;
    Renderer& renderer_;
    const PictureInfo* picture_;
    Blend blend_;
    std::array<Vertex, kQuads * 6> vertices_{};
    std::size_t size_ = 0;
};

} // namespace

void Image::setFill(float amount) { fill_ = std::clamp(amount, 0.F, 1.F); }

Rect Image::bounds() const {
    if (size) return Rect::around({0, 0}, *size);
    return picture ? picture.info()->bounds : Rect{};
}

std::optional<Rect> Image::touchRect() const {
    if (!acceptsTouches) return std::nullopt;
    return touchArea.value_or(bounds());
}

Rect Image::drawnPart() const {
    Rect part = kWhole;
    switch (fillFrom) {
    case FillFrom::Left: part.max.x = fill_; break;
    case FillFrom::Right: part.min.x = 1 - fill_; break;
    case FillFrom::Bottom: part.max.y = fill_; break;
    case FillFrom::Top: part.min.y = 1 - fill_; break;
    }
    const PictureInfo* info = picture.info();
    return info && info->ink ? part.intersection(fractionOf(*info, *info->ink)) : part;
}

void Image::draw(Renderer& renderer, const Affine& toCanvas) const { drawUnder(renderer, toCanvas, {}); }

void Image::drawUnder(Renderer& renderer, const Affine& toCanvas, std::span<const Rect> covers) const {
    const Colour colour = shownColour();
    if (colour.a <= 0) return;
    const PictureInfo* info = picture.info();
    const Rect part = drawnPart();
    const Rect whole = bounds();
    const float canvasPerFraction = area(whole) * std::abs(glm::determinant(toCanvas));
    if (!isUpright(toCanvas) || canvasPerFraction <= 0) {
        const Rect filled{whole.min + whole.size() * part.min, whole.min + whole.size() * part.max};
        renderer.drawTriangles(info, quadVertices(toCanvas, filled, colour, part), Blend::Normal);
        return;
    }

    // Without a graphics card every pixel filled costs, and a blended one more: what a picture drawn later covers
    // is left out, and where this one is opaque it is filled without blending.
    std::vector<Rect> covered;
    for (const Rect& cover : covers)
        if (const Rect under = fractionUnder(toCanvas, whole, part, cover);
            area(under) * canvasPerFraction >= kLeastCutArea)
            covered.push_back(under);
    std::ranges::sort(covered, std::greater{}, area);
    covered.resize(std::min(covered.size(), kMostCovers));
    // Of the picture's own boxes, what its drawn part shows, as far as it is worth cutting.
    const auto addShown = [&](std::span<const Rect> boxes, std::vector<Rect>& into) {
        for (const Rect& box : boxes)
            if (const Rect kept = part.intersection(fractionOf(*info, box));
                area(kept) * canvasPerFraction >= kLeastCutArea)
                into.push_back(kept);
    };
    // Nor are the gaps between its own parts.
    if (info) addShown(info->clear, covered);
    std::vector<Rect> solid;
    if (info && !info->opaque && colour.a >= 1) addShown(info->solid, solid);

    Batch blended(renderer, info, Blend::Normal);
    Batch opaque(renderer, info, Blend::Cover);
    cutOut(part, covered, solid, [&](const Rect& piece, Piece kind) {
        const Rect placed{whole.min + whole.size() * piece.min, whole.min + whole.size() * piece.max};
        (kind == Piece::Solid ? opaque : blended).add(quadVertices(toCanvas, placed, colour, piece));
    });
}

void Image::drawSplit(Renderer& renderer, const Affine& toCanvas, std::span<const Rect> covers,
                      std::span<const Rect> boxes, std::optional<float> opacityElsewhere) const {
    const Colour colour = shownColour();
    if (colour.a <= 0 || !isUpright(toCanvas)) return;
    const PictureInfo* info = picture.info();
    const Rect part = drawnPart();
    const Rect whole = bounds();
    const float canvasPerFraction = area(whole) * std::abs(glm::determinant(toCanvas));
    std::vector<Rect> covered;
    for (const Rect& cover : covers)
        if (const Rect under = fractionUnder(toCanvas, whole, part, cover);
            area(under) * canvasPerFraction >= kLeastCutArea)
            covered.push_back(under);
    // Every box counts, however small: what lies in it must be drawn as it is.
    std::vector<Rect> within;
    for (const Rect& box : boxes)
        if (const Rect under = fractionUnder(toCanvas, whole, part, box); area(under) > 0) within.push_back(under);

    Batch inside(renderer, info, Blend::Normal);
    Batch elsewhere(renderer, info, Blend::Normal);
    const Colour faded{colour.r, colour.g, colour.b, colour.a * opacityElsewhere.value_or(0)};
    cutOut(part, covered, within, [&](const Rect& piece, Piece kind) {
        if (kind == Piece::Blended && !opacityElsewhere) return;
        const Rect placed{whole.min + whole.size() * piece.min, whole.min + whole.size() * piece.max};
        if (kind == Piece::Solid)
            inside.add(quadVertices(toCanvas, placed, colour, piece));
        else
            elsewhere.add(quadVertices(toCanvas, placed, faded, piece));
    });
}

std::optional<Rect> Image::drawnBox(Renderer& /*renderer*/, const Affine& toCanvas) const {
    if (shownColour().a <= 0) return Rect{};
    const Rect part = drawnPart();
    const Rect whole = bounds();
    return transformBounds(toCanvas, {whole.min + whole.size() * part.min, whole.min + whole.size() * part.max});
}

std::optional<Colour> Image::veilOver(const Affine& toCanvas, const Rect& area) const {
    const Colour colour = shownColour();
    if (picture || colour.a <= 0 || colour.a >= 1 || fill_ < 1 || !isUpright(toCanvas)) return std::nullopt;
    if (!transformBounds(toCanvas, bounds()).contains(area.min) ||
        !transformBounds(toCanvas, bounds()).contains(area.max))
        return std::nullopt;
    return colour;
}

void Image::addCovers(const Affine& toCanvas, std::vector<Rect>& covers) const {
    const PictureInfo* info = picture.info();
    if (shownColour().a < 1 || !isUpright(toCanvas)) return;
    const Rect part = drawnPart();
    const Rect whole = bounds();
    const auto add = [&](const Rect& box) {
        const Rect kept = part.intersection(box);
        const Rect onCanvas =
            transformBounds(toCanvas, {whole.min + whole.size() * kept.min, whole.min + whole.size() * kept.max});
        if (area(onCanvas) >= kLeastCutArea) covers.push_back({onCanvas.min + kCoverSlack, onCanvas.max - kCoverSlack});
    };
    if (!info || info->opaque) return add(kWhole);
    for (const Rect& box : info->solid) add(fractionOf(*info, box));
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
