#include "platform/sdl/TextCache.h"

namespace platform {

using engine::Align;

TextCache::TextCache(SDL_Renderer& renderer, const std::string& fontFile) : renderer_(renderer) {
    if (TTF_Init() == 0) font_.reset(TTF_OpenFont(fontFile.c_str(), 32));
    if (!font_) throwSdlError("the game's typeface is missing");
}

TextCache::~TextCache() {
    font_.reset();
    TTF_Quit();
}

const TextCache::Block& TextCache::get(const std::string& text, int size, int width, Align align) {
    auto [entry, isNew] = blocks_.try_emplace({text, size, width, align});
    Block& block = entry->second;
    block.drawn = true;
    if (!isNew) return block;

    TTF_SetFontSize(font_.get(), size);
    TTF_SetFontWrappedAlign(font_.get(), align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                         : align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
    const Surface pixels(TTF_RenderUTF8_Blended_Wrapped(font_.get(), text.c_str(), {255, 255, 255, 255}, width));
    if (pixels) {
        block.texture.reset(SDL_CreateTextureFromSurface(&renderer_, pixels.get()));
        block.size = {pixels->w, pixels->h};
    }
    return block;
}

void TextCache::dropUndrawn() {
    std::erase_if(blocks_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& entry : blocks_) entry.second.drawn = false;
}

} // namespace platform
