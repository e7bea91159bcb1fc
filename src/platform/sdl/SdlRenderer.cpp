#include "platform/sdl/SdlRenderer.h"

#include "engine/draw/Visual.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace platform {

using namespace engine;

namespace {

constexpr SDL_Color kBarColour{0x43, 0x34, 0x5f, 0xff};
/// Text is set a little larger than it shows, which keeps it smooth when it lies between pixels.
constexpr float kTextOversampling = 1.5F;

int rounded(float value) { return static_cast<int>(std::lround(value)); }

Uint8 byteOf(float channel) { return static_cast<Uint8>(rounded(std::clamp(channel, 0.F, 1.F) * 255)); }

/// Where a block of text of that size lies around its node.
Rect placeText(Vec2 size, const TextStyle& style) {
    const float left = style.align == Align::Left    ? -style.width / 2
                       : style.align == Align::Right ? style.width / 2 - size.x
                                                     : -size.x / 2;
    const float top = style.hangs ? 0 : size.y / 2;
    return {{left, top - size.y}, {left + size.x, top}};
}

/// Off a whole pixel by less than this, a corner is on it.
constexpr float kPixelSlack = 1e-3F;

bool isWhole(float value) { return std::abs(value - std::round(value)) < kPixelSlack; }
/// A picture whose texels lie this far past a whole pixel, as a fraction of one, or further, is moved on to the next
/// pixel, and any nearer back to the last: not halfway, where centred pictures of an odd size lie, so that the bands
/// of one picture, whose texels' places differ by rounding only, all go the same way.
constexpr float kSnapFrom = 0.6289F;

/// Where the picture is drawn upright at its own size, one texel to a pixel, the shift that puts its texels on whole
/// pixels: at most a little over half a pixel, which does not show, where filtering it between pixels would blur it,
/// and sampling the nearest texel is much the cheaper without a graphics card.
std::optional<SDL_FPoint> shiftOntoPixels(SDL_Texture* texture, std::span<const SDL_Vertex> vertices) {
    if (vertices.size() < 3) return std::nullopt;
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const SDL_Vertex& first = vertices.front();
    // Whichever way the picture is mirrored, a step of one texel is one of a pixel. Its direction is read over the
    // widest span, where rounding weighs least: over a thin band it can be off by enough to move the texels' grid
    // by a hundredth of a pixel at the far side of the picture.
    float widestX = 0;
    float widestY = 0;
    float stepX = 0;
    float stepY = 0;
    for (const SDL_Vertex& vertex : vertices) {
        const float acrossX = (vertex.tex_coord.x - first.tex_coord.x) * static_cast<float>(width);
        const float acrossY = (vertex.tex_coord.y - first.tex_coord.y) * static_cast<float>(height);
        const float movedX = vertex.position.x - first.position.x;
        const float movedY = vertex.position.y - first.position.y;
        if (std::abs(acrossX) > std::max(widestX, kPixelSlack)) widestX = std::abs(acrossX), stepX = movedX / acrossX;
        if (std::abs(acrossY) > std::max(widestY, kPixelSlack)) widestY = std::abs(acrossY), stepY = movedY / acrossY;
        if (std::abs(std::abs(movedX) - std::abs(acrossX)) > kPixelSlack ||
            std::abs(std::abs(movedY) - std::abs(acrossY)) > kPixelSlack)
            return std::nullopt;
    }
    if (std::abs(std::abs(stepX) - 1) >= kPixelSlack || std::abs(std::abs(stepY) - 1) >= kPixelSlack)
        return std::nullopt;
    // Every corner lies as many pixels from the first as texels, so only the step's direction is left to apply to find
    // where the texels' grid begins.
    const float gridX = first.position.x - first.tex_coord.x * static_cast<float>(width) * std::copysign(1.F, stepX);
    const float gridY = first.position.y - first.tex_coord.y * static_cast<float>(height) * std::copysign(1.F, stepY);
    const auto shift = [](float at) {
        const float whole = std::floor(at + 1 - kSnapFrom);
        return isWhole(at) ? 0 : whole - at;
    };
    return SDL_FPoint{shift(gridX), shift(gridY)};
}

/// The ways of filling that the renderer is warmed up in: six for pictures and two for plain colour, clipped and not.
constexpr std::size_t kWaysOfFilling = 16;
/// Of the picture that warms the renderer up: not a power of two, as few of the game's pictures are.
constexpr int kWarmUpSide = 3;
/// Of the square that it fills, in pixels. Such a renderer fills the screen in blocks, and a block that a picture
/// covers whole has ways of filling of its own, which a few pixels at a corner would not prepare: this covers a few
/// whole blocks, and blocks cut at its edges.
constexpr int kWarmUpReach = 130;

} // namespace

bool SdlRenderer::warmUpOneWay() {
    if (waysPrepared_ >= kWaysOfFilling) return false;
    const std::size_t way = waysPrepared_++;
    const Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, kWarmUpSide, kWarmUpSide, 32, SDL_PIXELFORMAT_RGBA32));
    const Texture texture(pixels ? SDL_CreateTextureFromSurface(&renderer_, pixels.get()) : nullptr);
    if (!texture) return false;
    constexpr auto kSide = static_cast<float>(kWarmUpReach);
    constexpr SDL_Color kWhite{255, 255, 255, 255};
    const std::array<SDL_Vertex, 6> square{{{{0, 0}, kWhite, {0, 0}},
                                            {{kSide, 0}, kWhite, {1, 0}},
                                            {{kSide, kSide}, kWhite, {1, 1}},
                                            {{0, 0}, kWhite, {0, 0}},
                                            {{kSide, kSide}, kWhite, {1, 1}},
                                            {{0, kSide}, kWhite, {0, 1}}}};
    // Each way of filling is prepared apart for a frame that is clipped and one that is not: pictures blended in
    // each of three ways, sampled at the nearest texel or filtered, and plain colour, opaque (for pictures of one
    // colour and around a fade) or blended.
    constexpr std::array kBlends{SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    constexpr std::array kSamplings{SDL_ScaleModeNearest, SDL_ScaleModeLinear};
    constexpr std::size_t kPictureWays = kBlends.size() * kSamplings.size();
    const SDL_Rect clip{0, 0, kWarmUpReach, kWarmUpReach};
    const std::size_t kind = way % (kWaysOfFilling / 2);
    SDL_RenderSetClipRect(&renderer_, way < kWaysOfFilling / 2 ? nullptr : &clip);
    if (kind < kPictureWays) {
        SDL_SetTextureBlendMode(texture.get(), kBlends.at(kind / kSamplings.size()));
        SDL_SetTextureScaleMode(texture.get(), kSamplings.at(kind % kSamplings.size()));
        SDL_RenderGeometry(&renderer_, texture.get(), square.data(), square.size(), nullptr, 0);
    } else {
        SDL_SetRenderDrawBlendMode(&renderer_, kBlends.at(kind - kPictureWays));
        SDL_RenderGeometry(&renderer_, nullptr, square.data(), square.size(), nullptr, 0);
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    // Drawn at once, while its sampling is the one that was set for it.
    SDL_RenderFlush(&renderer_);
    return true;
}

void SdlRenderer::begin(const View& view) {
    // From the second frame on, one way at a time, so that neither the first picture nor any frame waits long for
    // them. What it draws is cleared below.
    if (++framesBegun_ >= 2) warmUpOneWay();
    view_ = view;
    counted_ = {};
    lastDraw_ = {};
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    clip_ = {0, 0, width, height};
    // The frame's share of uploads waits for its first picture, so that the type that it announces before drawing is
    // set meanwhile.
    uploadsDue_ = true;
    texts_.dropUndrawn();
    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    SDL_RenderClear(&renderer_);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::setClip(const Rect& canvasRect) {
    const Vec2 topLeft = view_.canvasToScreen({canvasRect.min.x, canvasRect.max.y});
    const Vec2 bottomRight = view_.canvasToScreen({canvasRect.max.x, canvasRect.min.y});
    const SDL_Rect clip{rounded(topLeft.x), rounded(topLeft.y), rounded(bottomRight.x) - rounded(topLeft.x),
                        rounded(bottomRight.y) - rounded(topLeft.y)};
    SDL_RenderSetClipRect(&renderer_, &clip);
    clip_ = clip;
    // A clip ends the driver's batch too.
    lastDraw_ = {};
}

void SdlRenderer::fillView(const Rect& visible, Colour colour) {
    // Clearing costs next to nothing beside filling, but it takes the bars too, which are put back.
    SDL_SetRenderDrawColor(&renderer_, byteOf(colour.r), byteOf(colour.g), byteOf(colour.b), SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&renderer_);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Vec2 topLeft = view_.canvasToScreen({visible.min.x, visible.max.y});
    const Vec2 bottomRight = view_.canvasToScreen({visible.max.x, visible.min.y});
    const int left = std::clamp(rounded(topLeft.x), 0, width);
    const int top = std::clamp(rounded(topLeft.y), 0, height);
    const int right = std::clamp(rounded(bottomRight.x), left, width);
    const int bottom = std::clamp(rounded(bottomRight.y), top, height);
    const std::array<SDL_Rect, 4> bars{{{0, 0, width, top},
                                        {0, bottom, width, height - bottom},
                                        {0, top, left, bottom - top},
                                        {right, top, width - right, bottom - top}}};
    SDL_SetRenderDrawColor(&renderer_, kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(&renderer_, &bar);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::drawTriangles(const PictureInfo* picture, std::span<const Vertex> vertices, Blend blend) {
    if (std::exchange(uploadsDue_, false)) textures_.uploadSome();
    // A picture of one colour is filled in that colour: sampling even a few texels costs half as much again without
    // a graphics card, and more where it is blended.
    if (const std::optional<SDL_Color> plain = picture ? textures_.plainColour(*picture) : std::nullopt)
        return drawPlain(*plain, vertices, blend);
    SDL_Texture* texture = picture ? textures_.get(*picture) : nullptr;
    // Not blending spares reading what lies beneath, which is a good part of a pixel's cost without a graphics card.
    const bool solid = texture && (blend == Blend::Cover || (blend == Blend::Normal && picture->opaque)) &&
                       std::ranges::all_of(vertices, [](const Vertex& v) { return v.colour.a >= 1; });
    if (texture)
        SDL_SetTextureBlendMode(texture, blend == Blend::Brighten ? SDL_BLENDMODE_ADD
                                         : solid                  ? SDL_BLENDMODE_NONE
                                                                  : SDL_BLENDMODE_BLEND);
    submit(texture, vertices, !solid, picture && picture->flat);
}

void SdlRenderer::drawPlain(SDL_Color colour, std::span<const Vertex> vertices, Blend blend) {
    const Colour tint{static_cast<float>(colour.r) / 255, static_cast<float>(colour.g) / 255,
                      static_cast<float>(colour.b) / 255, static_cast<float>(colour.a) / 255};
    tinted_.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : tinted_) vertex.colour *= tint;
    const bool solid =
        blend != Blend::Brighten && std::ranges::all_of(tinted_, [](const Vertex& v) { return v.colour.a >= 1; });
    SDL_SetRenderDrawBlendMode(&renderer_, blend == Blend::Brighten ? SDL_BLENDMODE_ADD
                                           : solid                  ? SDL_BLENDMODE_NONE
                                                                    : SDL_BLENDMODE_BLEND);
    submit(nullptr, tinted_, !solid);
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

TextKey SdlRenderer::keyOf(const std::string& text, const TextStyle& style) const {
    // The size at which it is set ignores popping and pulsing, which would set it anew in every frame.
    const float nominal = view_.pixelsPerUnit() * kTextOversampling / (style.inWorldUnits ? view_.worldPerUnit() : 1);
    const int pixelSize = std::max(1, rounded(style.size * nominal));
    const float pixelsPerUnit = static_cast<float>(pixelSize) / style.size;
    return {text, pixelSize, rounded(style.width * pixelsPerUnit), style.align, rounded(style.outline * pixelsPerUnit)};
}

std::optional<Rect> SdlRenderer::textBox(const std::string& text, const TextStyle& style) {
    const TextKey key = keyOf(text, style);
    const float pixelsPerUnit = static_cast<float>(key.size) / style.size;
    const TextCache::Block& block = texts_.get(key);
    const Rect rect = placeText(block.size / pixelsPerUnit, style);
    const float reach = static_cast<float>(block.outlineReach) / pixelsPerUnit;
    return Rect{rect.min - reach, rect.max + reach};
}

void SdlRenderer::drawText(const std::string& text, const TextStyle& style, Colour colour, const Affine& toCanvas) {
    const TextKey key = keyOf(text, style);
    backdrop_.holdsText(key);
    const float pixelsPerUnit = static_cast<float>(key.size) / style.size;
    const TextCache::Block& block = texts_.get(key);
    if (block.lines.empty()) return;

    const Rect rect = placeText(block.size / pixelsPerUnit, style);
    // Each part lies in its box where it has ink: the clear rest of the box would cost as much to blend.
    const auto draw = [&](const TextCache::Part& part, SDL_Point lineAt, const Rect& box, Colour tint) {
        const Vec2 topLeft{box.min.x + static_cast<float>(lineAt.x + part.place.x) / pixelsPerUnit,
                           box.max.y - static_cast<float>(lineAt.y + part.place.y) / pixelsPerUnit};
        const Vec2 size = Vec2(part.place.w, part.place.h) / pixelsPerUnit;
        submit(part.texture.get(),
               quadVertices(toCanvas, {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}, tint));
    };
    // Every line's outline lies under every line's text, as in a text set whole.
    if (block.outlineReach > 0) {
        const float reach = static_cast<float>(block.outlineReach) / pixelsPerUnit;
        const Rect widened{rect.min - reach, rect.max + reach};
        const Colour tint = style.outlineColour * Colour(1, 1, 1, colour.a * colour.a);
        for (const TextCache::PlacedLine& placed : block.lines)
            if (placed.line->outline.texture) draw(placed.line->outline, placed.at, widened, tint);
    }
    for (const TextCache::PlacedLine& placed : block.lines) draw(placed.line->text, placed.at, rect, colour);
}

BackdropUse SdlRenderer::useBackdrop(std::span<const BackdropLayer> layers) {
    const BackdropUse use = backdrop_.use(layers, view_);
    if (use.kind == BackdropUse::Shown) showBackdrop(use.redraw);
    return use;
}

void SdlRenderer::backdropDrawn() { backdrop_.finish(); }

void SdlRenderer::showBackdrop(const std::optional<Rect>& redraw) {
    if (std::exchange(uploadsDue_, false)) textures_.uploadSome();
    for (const TextKey& key : backdrop_.texts()) texts_.keep(key);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    SDL_RenderSetClipRect(&renderer_, nullptr);
    clip_ = {0, 0, width, height};
    // What is drawn again is drawn whole over the bars' colour, as the frame began, so the copy is left out there.
    SDL_Rect hole{0, 0, 0, 0};
    if (redraw) {
        setClip(*redraw);
        hole = clip_;
        SDL_RenderSetClipRect(&renderer_, nullptr);
        clip_ = {0, 0, width, height};
    }
    const std::array<SDL_Rect, 4> bands{{{0, 0, width, hole.y},
                                         {0, hole.y + hole.h, width, height - hole.y - hole.h},
                                         {0, hole.y, hole.x, hole.h},
                                         {hole.x + hole.w, hole.y, width - hole.x - hole.w, hole.h}}};
    const Vec2 screen(width, height);
    for (const SDL_Rect& band : bands) {
        if (band.w <= 0 || band.h <= 0) continue;
        const Vec2 topLeft(band.x, band.y);
        const Vec2 bottomRight(band.x + band.w, band.y + band.h);
        // The part of the copy under the band, from its bottom left.
        const Rect uv{{topLeft.x / screen.x, 1 - bottomRight.y / screen.y},
                      {bottomRight.x / screen.x, 1 - topLeft.y / screen.y}};
        const Rect place{view_.screenToCanvas({topLeft.x, bottomRight.y}),
                         view_.screenToCanvas({bottomRight.x, topLeft.y})};
        submit(backdrop_.copy(), quadVertices(Affine(1), place, kWhite, uv), false);
    }
}

void SdlRenderer::submit(SDL_Texture* texture, std::span<const Vertex> vertices, bool blended, bool flat) {
    buffer_.clear();
    for (const Vertex& vertex : vertices) {
        const Vec2 pixel = view_.canvasToScreen(vertex.position);
        const Colour& c = vertex.colour;
        buffer_.push_back(
            {{pixel.x, pixel.y}, {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)}, {vertex.uv.x, vertex.uv.y}});
    }
    if (texture) {
        const std::optional<SDL_FPoint> shift = shiftOntoPixels(texture, buffer_);
        // A corner that the move puts on a whole pixel is put there exactly, else rounding could pick the texel beside.
        const auto moved = [](float at, float by) { return isWhole(at + by) ? std::round(at + by) : at + by; };
        if (shift)
            for (SDL_Vertex& vertex : buffer_)
                vertex.position = {moved(vertex.position.x, shift->x), moved(vertex.position.y, shift->y)};
        // Of a flat picture, the nearest texel is the colour that filtering would give.
        const SDL_ScaleMode sampling = shift || flat ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode was{};
        SDL_GetTextureScaleMode(texture, &was);
        // The driver samples a texture as it was last set when the frame's draws reach it: those of it that wait are
        // sent first, so that they keep their own sampling.
        if (was != sampling) SDL_RenderFlush(&renderer_), SDL_SetTextureScaleMode(texture, sampling);
    }
    SDL_RenderGeometry(&renderer_, texture, buffer_.data(), static_cast<int>(buffer_.size()), nullptr, 0);
    count(buffer_, blended);
    DrawState state{.texture = texture};
    if (texture) {
        SDL_GetTextureBlendMode(texture, &state.blend);
        SDL_GetTextureScaleMode(texture, &state.sampling);
    } else {
        SDL_GetRenderDrawBlendMode(&renderer_, &state.blend);
    }
    if (state != std::exchange(lastDraw_, state)) ++counted_.switches;
}

void SdlRenderer::count(std::span<const SDL_Vertex> vertices, bool blended) {
    if (vertices.empty()) return;
    double area = 0;
    SDL_FPoint low = vertices.front().position;
    SDL_FPoint high = low;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const SDL_FPoint& a = vertices[i].position;
        const SDL_FPoint& b = vertices[i + 1].position;
        const SDL_FPoint& c = vertices[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        for (const SDL_FPoint& corner : {a, b, c}) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
    }
    // The share of its box that the clip leaves: exact for what is drawn square to the screen, near for the rest.
    const auto kept = [](float from, float to, int clipFrom, int clipSize) {
        const float length = to - from;
        const float inside =
            std::min(to, static_cast<float>(clipFrom + clipSize)) - std::max(from, static_cast<float>(clipFrom));
        return length > 0 ? std::max(inside, 0.F) / length : 0.F;
    };
    area *= kept(low.x, high.x, clip_.x, clip_.w) * kept(low.y, high.y, clip_.y, clip_.h);
    counted_.quads += static_cast<int>(vertices.size() / 6);
    (blended ? counted_.blendedPixels : counted_.solidPixels) += area;
}

} // namespace platform
