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

/// Of the picture's drawn part, in fractions of `whole`, what each cover hides, as far as it is worth cutting.
std::vector<Rect> coveredParts(const Affine& toCanvas, const Rect& whole, const Rect& part,
                               std::span<const Rect> covers) {
    const float canvasPerFraction = area(whole) * std::abs(glm::determinant(toCanvas));
    std::vector<Rect> covered;
    for (const Rect& cover : covers)
        if (const Rect under = fractionUnder(toCanvas, whole, part, cover);
            area(under) * canvasPerFraction >= kLeastCutArea)
            covered.push_back(under);
    return covered;
}

/// Neither turned nor slanted, so that a box in it is a box on the canvas, and points on one line stay on one.
bool isUpright(const Affine& toCanvas) { return toCanvas[0][1] == 0 && toCanvas[1][0] == 0; }

/// Calls `tile` for each part of `area`, in the node's units, that one repeat of a picture with these bounds covers,
/// with the part of the picture that it shows there, in fractions from the bottom left.
void forEachTile(const Rect& area, const Rect& bounds, const std::function<void(const Rect&, const Rect&)>& tile) {
    const Vec2 size = bounds.size();
    const Vec2 first = glm::floor((area.min - bounds.min) / size);
    for (float row = first.y; bounds.min.y + row * size.y < area.max.y; ++row)
        for (float column = first.x; bounds.min.x + column * size.x < area.max.x; ++column) {
            const Vec2 origin = bounds.min + Vec2(column, row) * size;
            const Rect part = area.intersection({origin, origin + size});
            if (part.size().x > 0 && part.size().y > 0)
                tile(part, {(part.min - origin) / size, (part.max - origin) / size});
        }
}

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
    // A repeated picture's ink is that of one tile.
    return info && info->ink && !repeats ? part.intersection(fractionOf(*info, *info->ink)) : part;
}

bool Image::isOpaque() const { return (!picture || picture.info()->opaque) && (!inlay || inlay.info()->opaque); }

void Image::draw(Renderer& renderer, const Affine& toCanvas) const { drawUnder(renderer, toCanvas, {}); }

void Image::drawUnder(Renderer& renderer, const Affine& toCanvas, std::span<const Rect> covers) const {
    const Colour colour = shownColour();
    if (colour.a <= 0) return;
    const PictureInfo* info = picture.info();
    const Rect part = drawnPart();
    const Rect whole = bounds();
    const auto placed = [&whole](const Rect& fraction) {
        return Rect{whole.min + whole.size() * fraction.min, whole.min + whole.size() * fraction.max};
    };
    const float canvasPerFraction = area(whole) * std::abs(glm::determinant(toCanvas));
    const bool upright = isUpright(toCanvas) && canvasPerFraction > 0;
    const bool tiled = repeats && info;
    if (!upright && !tiled && !inlay) {
        renderer.drawTriangles(info, quadVertices(toCanvas, placed(part), colour, part), Blend::Normal);
        return;
    }

    // Without a graphics card every pixel filled costs, and a blended one more: what a picture drawn later covers
    // is left out, and where this one is opaque it is filled without blending.
    std::vector<Rect> covered = coveredParts(toCanvas, whole, part, upright ? covers : std::span<const Rect>{});
    std::ranges::sort(covered, std::greater{}, area);
    covered.resize(std::min(covered.size(), kMostCovers));
    // The inlay takes the place of what lies under it, however faded both are.
    const Rect inlaid = inlay ? inlay.info()->bounds : Rect{};
    if (inlay)
        covered.push_back(
            part.intersection({(inlaid.min - whole.min) / whole.size(), (inlaid.max - whole.min) / whole.size()}));
    // Of the picture's own boxes, what its drawn part shows, as far as it is worth cutting; those of a repeated
    // picture are of one tile.
    const auto addShown = [&](std::span<const Rect> boxes, std::vector<Rect>& into) {
        for (const Rect& box : boxes)
            if (const Rect kept = part.intersection(fractionOf(*info, box));
                area(kept) * canvasPerFraction >= kLeastCutArea)
                into.push_back(kept);
    };
    // Nor are the gaps between its own parts.
    if (info && !tiled) addShown(info->clear, covered);
    std::vector<Rect> solid;
    if (info && !tiled && !info->opaque && colour.a >= 1) addShown(info->solid, solid);

    {
        Batch blended(renderer, info, Blend::Normal);
        Batch opaque(renderer, info, Blend::Cover);
        cutOut(part, covered, solid, [&](const Rect& piece, Piece kind) {
            if (!tiled)
                return (kind == Piece::Solid ? opaque : blended)
                    .add(quadVertices(toCanvas, placed(piece), colour, piece));
            // One tile at a time, so that each can lie texel on pixel and be sampled at its nearest texel.
            forEachTile(placed(piece), info->bounds, [&](const Rect& tile, const Rect& uv) {
                renderer.drawTriangles(info, quadVertices(toCanvas, tile, colour, uv), Blend::Normal);
            });
        });
    }
    if (const Rect shown = inlaid.intersection(placed(part)); inlay && area(shown) > 0)
        renderer.drawTriangles(inlay.info(), quadVertices(toCanvas, shown, colour, fractionOf(*inlay.info(), shown)),
                               Blend::Normal);
}

void Image::drawSplit(Renderer& renderer, const Affine& toCanvas, std::span<const Rect> covers,
                      std::span<const Rect> boxes, std::optional<float> opacityElsewhere) const {
    const Colour colour = shownColour();
    if (colour.a <= 0 || !isUpright(toCanvas)) return;
    const PictureInfo* info = picture.info();
    const Rect part = drawnPart();
    const Rect whole = bounds();
    const std::vector<Rect> covered = coveredParts(toCanvas, whole, part, covers);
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
    if (isOpaque()) return add(kWhole);
    if (repeats || inlay) return;
    for (const Rect& box : info->solid) add(fractionOf(*info, box));
}

bool Image::hides(const Affine& toCanvas, const Rect& area) const {
    // Less than a pixel on any screen, for the rounding of a picture that ends exactly at the edge of the view.
    constexpr float kEdgeSlack = 0.01F;
    if (shownColour().a < 1 || fill_ < 1 || !isOpaque()) return false;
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
