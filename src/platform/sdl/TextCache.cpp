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
    if (TTF_Init() == 0) font_ = openFace(fontFile), layoutFace_ = openFace(fontFile);
    if (!font_ || !layoutFace_) throwSdlError("the game's typeface is missing");
}

TextCache::~TextCache() {
    setters_.reset();
    font_.reset();
    layoutFace_.reset();
    TTF_Quit();
}

TextCache::LinesOf TextCache::linesOf(const TextKey& key) {
    if (key.width <= 0) return {{{key, {0, 0}}}, std::nullopt};
    const Layout layout = layOut(*layoutFace_, key);
    LinesOf of{{}, layout.size};
    for (const LaidLine& laid : layout.lines) of.lines.emplace_back(lineKey(key, laid), SDL_Point{laid.x, laid.y});
    return of;
}

void TextCache::expect(const TextKey& key) {
    if (blocks_.contains(key)) return;
    for (const auto& [lineKey, at] : linesOf(key).lines)
        if (!lines_.contains(lineKey)) setters_->start(lineKey);
}

TextCache::Line& TextCache::line(const TextKey& key) {
    auto [entry, isNew] = lines_.try_emplace(key);
    Line& line = entry->second;
    line.drawn = true;
    if (!isNew) return line;

    std::optional<SetText> set = setters_->take(key, *font_);
    if (!set) set = setText(*font_, key);
    if (!set->text.pixels) return line;
    const auto upload = [this](const InkedPixels& pixels) {
        return Part{Texture(SDL_CreateTextureFromSurface(&renderer_, pixels.pixels.get())), pixels.place};
    };
    line.size = set->size;
    line.text = upload(set->text);
    if (set->outline.pixels) line.outline = upload(set->outline);
    return line;
}

void TextCache::markDrawn(Block& block) {
    block.drawn = true;
    // The lines are only ever dropped with the last block that holds them.
    for (const PlacedLine& placed : block.lines) placed.line->drawn = true;
}

const TextCache::Block& TextCache::get(const TextKey& key) {
    auto [entry, isNew] = blocks_.try_emplace(key);
    Block& block = entry->second;
    if (!isNew) {
        markDrawn(block);
        return block;
    }
    LinesOf of = linesOf(key);
    for (const auto& [lineKey, at] : of.lines) {
        Line& set = line(lineKey);
        if (!set.text.texture) continue;
        block.lines.push_back({&set, at});
        if (set.outline.texture) block.outlineReach = key.outline;
    }
    block.size = of.size ? *of.size : block.lines.empty() ? engine::Vec2{} : block.lines.front().line->size;
    return block;
}

void TextCache::keep(const TextKey& key) {
    if (const auto kept = blocks_.find(key); kept != blocks_.end()) markDrawn(kept->second);
}

void TextCache::dropUndrawn() {
    std::erase_if(blocks_, [](const auto& entry) { return !entry.second.drawn; });
    std::erase_if(lines_, [this](const auto& entry) {
        if (entry.second.drawn) return false;
        droppedBytes_ += bytesOf(entry.second.text) + bytesOf(entry.second.outline);
        return true;
    });
    // A text that changes as it is typed out is set anew each time, and each new one takes the heap's room where it
    // finds it: the pages that the last scene's pictures left and that were given back come into use again, one text
    // after another, and stay, so that the resident size grows through the scene by several megabytes while the heap
    // in use stays flat.
    if (droppedBytes_ >= kTrimBytes) malloc_trim(0), droppedBytes_ = 0;
    for (auto& entry : blocks_) entry.second.drawn = false;
    for (auto& entry : lines_) entry.second.drawn = false;
    setters_->dropUntaken();
}

} // namespace platform
