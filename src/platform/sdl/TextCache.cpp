#include "platform/sdl/TextCache.h"

namespace platform {

TextCache::TextCache(SDL_Renderer& renderer, const std::string& fontFile) : renderer_(renderer), setters_(fontFile) {
    if (TTF_Init() == 0) font_ = openFace(fontFile);
    if (!font_) throwSdlError("the game's typeface is missing");
}

TextCache::~TextCache() {
    setters_.reset();
    font_.reset();
    TTF_Quit();
}

void TextCache::expect(const TextKey& key) {
    if (!blocks_.contains(key)) setters_->start(key);
}

const TextCache::Block& TextCache::get(const TextKey& key) {
    auto [entry, isNew] = blocks_.try_emplace(key);
    Block& block = entry->second;
    block.drawn = true;
    if (!isNew) return block;

    std::optional<SetText> set = setters_->take(key, *font_);
    if (!set) set = setText(*font_, key);
    if (!set->pixels) return block;
    block.texture.reset(SDL_CreateTextureFromSurface(&renderer_, set->pixels.get()));
    block.size = {set->pixels->w, set->pixels->h};
    if (set->outline) {
        block.outline.reset(SDL_CreateTextureFromSurface(&renderer_, set->outline.get()));
        block.outlineReach = key.outline;
    }
    return block;
}

void TextCache::dropUndrawn() {
    std::erase_if(blocks_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& entry : blocks_) entry.second.drawn = false;
    setters_->dropUntaken();
}

} // namespace platform
