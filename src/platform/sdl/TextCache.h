#pragma once

#include "engine/host/Renderer.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>
#include <map>
#include <tuple>

namespace platform {

/// Sets text in white, to be tinted as it is drawn, and keeps it for as long as it is drawn in every frame.
class TextCache {
public:
    struct Block {
        Texture texture;
        /// In pixels.
        engine::Vec2 size;
        /// The text widened by the outline, which reaches this far beyond `size` on every side.
        Texture outline;
        int outlineReach = 0;
        bool drawn = true;
    };

    TextCache(SDL_Renderer& renderer, const std::string& fontFile);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    /// Sizes are in pixels; a width of 0 doesn't wrap.
    const Block& get(const std::string& text, int size, int width, engine::Align align, int outline);
    void dropUndrawn();

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    /// The typeface at that size, kept open while some text on show is set in it: setting an open font to another
    /// size, or even to its own, throws away the glyphs it has drawn, and drawing them all again cost milliseconds
    /// each time a text changed, as when a line is typed out word by word.
    TTF_Font& fontOf(int size);

    SDL_Renderer& renderer_;
    std::string fontFile_;
    std::map<int, Font> fonts_;
    std::map<std::tuple<std::string, int, int, engine::Align, int>, Block> blocks_;
};

} // namespace platform
