#include "platform/sdl/SdlRenderer.h"

#include "engine/draw/Visual.h"

#include <algorithm>
#include <cmath>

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

} // namespace

void SdlRenderer::begin(const View& view) {
    view_ = view;
    textures_.uploadSome();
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
}

void SdlRenderer::drawTriangles(const PictureInfo* picture, std::span<const Vertex> vertices, Blend blend) {
    SDL_Texture* texture = picture ? textures_.get(*picture) : nullptr;
    if (texture) {
        // Not blending a background halves its cost where there is no graphics card.
        const bool solid =
            picture->opaque && std::ranges::all_of(vertices, [](const Vertex& v) { return v.colour.a >= 1; });
        SDL_SetTextureBlendMode(texture, blend == Blend::Brighten ? SDL_BLENDMODE_ADD
                                         : solid                  ? SDL_BLENDMODE_NONE
                                                                  : SDL_BLENDMODE_BLEND);
    }
    submit(texture, vertices);
}

void SdlRenderer::drawText(const std::string& text, const TextStyle& style, Colour colour, const Affine& toCanvas) {
    // The size at which it is set ignores popping and pulsing, which would set it anew in every frame.
    const float nominal = view_.pixelsPerUnit() * kTextOversampling / (style.inWorldUnits ? view_.worldPerUnit() : 1);
    const int pixelSize = std::max(1, rounded(style.size * nominal));
    const float pixelsPerUnit = static_cast<float>(pixelSize) / style.size;
    const int outline = rounded(style.outline * pixelsPerUnit);
    const TextCache::Block& block =
        texts_.get(text, pixelSize, rounded(style.width * pixelsPerUnit), style.align, outline);
    if (!block.texture) return;

    const Rect rect = placeText(block.size / pixelsPerUnit, style);
    if (block.outline) {
        const float reach = static_cast<float>(block.outlineReach) / pixelsPerUnit;
        submit(block.outline.get(), quadVertices(toCanvas, {rect.min - reach, rect.max + reach},
                                                 style.outlineColour * Colour(1, 1, 1, colour.a * colour.a)));
    }
    submit(block.texture.get(), quadVertices(toCanvas, rect, colour));
}

void SdlRenderer::submit(SDL_Texture* texture, std::span<const Vertex> vertices) {
    buffer_.clear();
    for (const Vertex& vertex : vertices) {
        const Vec2 pixel = view_.canvasToScreen(vertex.position);
        const Colour& c = vertex.colour;
        buffer_.push_back(
            {{pixel.x, pixel.y}, {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)}, {vertex.uv.x, vertex.uv.y}});
    }
    SDL_RenderGeometry(&renderer_, texture, buffer_.data(), static_cast<int>(buffer_.size()), nullptr, 0);
}

} // namespace platform
