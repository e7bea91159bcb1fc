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
    if (!set->text.pixels) return block;
    const auto upload = [this](const InkedPixels& pixels) {
        return Part{Texture(SDL_CreateTextureFromSurface(&renderer_, pixels.pixels.get())), pixels.place};
    };
    block.text = upload(set->text);
    block.size = set->size;
    if (set->outline.pixels) {
        block.outline = upload(set->outline);
        block.outlineReach = key.outline;
    }
    return block;
}

void TextCache::keep(const TextKey& key) {
    if (const auto kept = blocks_.find(key); kept != blocks_.end()) kept->second.drawn = true;
}

void TextCache::dropUndrawn() {
    std::erase_if(blocks_, [](const auto& entry) { return !entry.second.drawn; });
    for (auto& entry : blocks_) entry.second.drawn = false;
    setters_->dropUntaken();
}

} // namespace platform
