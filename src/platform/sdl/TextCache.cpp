#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {

using engine::Align;

namespace {

/// That of the pictures, so that the renderer draws text in the same ways as them and prepares no more of those.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
/// An outline is the text stamped this many times round a circle.
constexpr int kOutlineStamps = 16;
/// The size the typeface is first opened at.
constexpr int kFirstSize = 32;

/// The text's own pixels, in `kFormat`, stamped round a circle of `reach` pixels, in white, as the stamps would lie
/// over each other.
Surface outlineOf(const SDL_Surface& text, int reach) {
    Surface outline(SDL_CreateRGBSurfaceWithFormat(0, text.w + 2 * reach, text.h + 2 * reach, 32, kFormat));
    if (!outline) return {};
    std::array<float, 256> clearOf{};
    for (std::size_t alpha = 0; alpha < clearOf.size(); ++alpha) clearOf[alpha] = 1 - static_cast<float>(alpha) / 255;
    // How much of each pixel the stamps leave clear, multiplied over them all.
    std::vector<float> clear(static_cast<std::size_t>(outline->w) * outline->h, 1);
    for (int i = 0; i < kOutlineStamps; ++i) {
        const engine::Vec2 offset =
            engine::rotated({static_cast<float>(reach), 0}, 360.F * static_cast<float>(i) / kOutlineStamps);
        const int left = reach + static_cast<int>(std::lround(offset.x));
        const int top = reach + static_cast<int>(std::lround(-offset.y));
        for (int y = 0; y < text.h; ++y) {
            const auto* from = static_cast<const Uint32*>(text.pixels) + std::ptrdiff_t{y} * text.pitch / 4;
            float* to = clear.data() + std::ptrdiff_t{y + top} * outline->w + left;
            for (int x = 0; x < text.w; ++x) to[x] *= clearOf[from[x] >> 24U];
        }
    }
    for (int y = 0; y < outline->h; ++y) {
        auto* row = static_cast<Uint32*>(outline->pixels) + std::ptrdiff_t{y} * outline->pitch / 4;
        const float* from = clear.data() + std::ptrdiff_t{y} * outline->w;
        for (int x = 0; x < outline->w; ++x)
            row[x] = (static_cast<Uint32>(std::lround((1 - from[x]) * 255)) << 24U) | 0xffffffU;
    }
    return outline;
}

} // namespace

TextCache::TextCache(SDL_Renderer& renderer, const std::string& fontFile) : renderer_(renderer), fontFile_(fontFile) {
    if (TTF_Init() != 0) throwSdlError("text can't be set");
    // To learn at once that the typeface is there.
    fontOf(kFirstSize);
}

TextCache::~TextCache() {
    fonts_.clear();
    TTF_Quit();
}

TTF_Font& TextCache::fontOf(int size) {
    Font& font = fonts_[size];
    if (!font) font.reset(TTF_OpenFont(fontFile_.c_str(), size));
    if (!font) throwSdlError("the game's typeface is missing");
    return *font;
}

const TextCache::Block& TextCache::get(const std::string& text, int size, int width, Align align, int outline) {
    auto [entry, isNew] = blocks_.try_emplace({text, size, width, align, outline});
    Block& block = entry->second;
    block.drawn = true;
    if (!isNew) return block;

    TTF_Font& font = fontOf(size);
    TTF_SetFontWrappedAlign(&font, align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    const Surface set(TTF_RenderUTF8_Blended_Wrapped(&font, text.c_str(), {255, 255, 255, 255}, width));
    const Surface pixels(set ? SDL_ConvertSurfaceFormat(set.get(), kFormat, 0) : nullptr);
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
    // A size that no text on show is set in lets its glyphs go.
    std::erase_if(fonts_, [this](const auto& font) {
        return std::ranges::none_of(blocks_,
                                    [&font](const auto& entry) { return std::get<1>(entry.first) == font.first; });
    });
}

} // namespace platform
