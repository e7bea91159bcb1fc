#include "platform/sdl/TextCache.h"

#include <malloc.h>

namespace platform {

namespace {

/// Once the texts dropped since the heap was last trimmed held this much, their room goes back to the system. Each
/// trim costs about as long as drawing a tenth of a frame, so they are gathered rather than done for every text.
constexpr std::size_t kTrimBytes = std::size_t{2} << 20;

std::size_t bytesOf(const TextCache::Part& part) {
    return static_cast<std::size_t>(part.place.w) * static_cast<std::size_t>(part.place.h) * 4;
}

} // namespace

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
    std::erase_if(blocks_, [this](const auto& entry) {
        if (entry.second.drawn) return false;
        droppedBytes_ += bytesOf(entry.second.text) + bytesOf(entry.second.outline);
        return true;
    });
    // A text that changes as it is typed out, word by word, is set anew each time, and each new one takes the heap's
    // room where it finds it: the pages that the last scene's pictures left and that were given back come into use
    // again, one text after another, and stay, so that the resident size grows through the scene by several
    // megabytes while the heap in use stays flat.
    if (droppedBytes_ >= kTrimBytes) malloc_trim(0), droppedBytes_ = 0;
    for (auto& entry : blocks_) entry.second.drawn = false;
    setters_->dropUntaken();
}

} // namespace platform
