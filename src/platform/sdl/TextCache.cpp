#include "platform/sdl/TextCache.h"

#include <array>
#include <cmath>

namespace platform {

using engine::Align;

namespace {

/// An outline is the text stamped this many times round a circle.
constexpr int kOutlineStamps = 16;

/// The text's own pixels stamped round a circle of `reach` pixels, in white, as the stamps would lie over each other.
Surface outlineOf(SDL_Surface& text, int reach) {
    Surface outline(
        SDL_CreateRGBSurfaceWithFormat(0, text.w + 2 * reach, text.h + 2 * reach, 32, SDL_PIXELFORMAT_ARGB8888));
    const Surface own(SDL_ConvertSurfaceFormat(&text, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!outline || !own) return {};
    std::array<SDL_Point, kOutlineStamps> offsets{};
    for (int i = 0; i < kOutlineStamps; ++i) {
        const engine::Vec2 offset =
            engine::rotated({static_cast<float>(reach), 0}, 360.F * static_cast<float>(i) / kOutlineStamps);
        offsets[i] = {static_cast<int>(std::lround(offset.x)), static_cast<int>(std::lround(-offset.y))};
    }
    const auto alphaOf = [&own](int x, int y) {
        if (x < 0 || y < 0 || x >= own->w || y >= own->h) return 0.F;
        const auto* row = static_cast<const Uint32*>(own->pixels) + std::ptrdiff_t{y} * own->pitch / 4;
        return static_cast<float>(row[x] >> 24U) / 255;
    };
    for (int y = 0; y < outline->h; ++y) {
        auto* row = static_cast<Uint32*>(outline->pixels) + std::ptrdiff_t{y} * outline->pitch / 4;
        for (int x = 0; x < outline->w; ++x) {
            float clear = 1;
            for (const SDL_Point& offset : offsets) clear *= 1 - alphaOf(x - reach - offset.x, y - reach - offset.y);
            row[x] = (static_cast<Uint32>(std::lround((1 - clear) * 255)) << 24U) | 0xffffffU;
        }
    }
    return outline;
}

} // namespace

TextCache::TextCache(SDL_Renderer& renderer, const std::string& fontFile) : renderer_(renderer) {
    if (TTF_Init() == 0) font_.reset(TTF_OpenFont(fontFile.c_str(), 32));
    if (!font_) throwSdlError("the game's typeface is missing");
}

TextCache::~TextCache() {
    font_.reset();
    TTF_Quit();
}

const TextCache::Block& TextCache::get(const std::string& text, int size, int width, Align align, int outline) {
    auto [entry, isNew] = blocks_.try_emplace({text, size, width, align, outline});
    Block& block = entry->second;
    block.drawn = true;
    if (!isNew) return block;

    TTF_SetFontSize(font_.get(), size);
    TTF_SetFontWrappedAlign(font_.get(), align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                         : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    const Surface pixels(TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), {255, 255, 255, 255}, width));
    if (!pixels) return block;
    block.texture.reset(SDL_CreateTextureFromSurface(&renderer_, pixels.get()));
    block.size = {pixels->w, pixels->h};
    // Set once, it costs two pictures in each frame instead of one for every stamp.
    if (const Surface stamped = outline > 0 ? outlineOf(*pixels, outline) : nullptr) {
        block.outline.reset(SDL_CreateTextureFromSurface(&renderer_, stamped.get()));
        block.outlineReach = outline;
    }
    return block;
}

void TextCache::dropUndrawn() {
    std::erase_if(blocks_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& entry : blocks_) entry.second.drawn = false;
}

} // namespace platform
