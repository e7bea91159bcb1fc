#pragma once

#include "engine/host/Renderer.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/TextSetting.h"

#include <SDL_ttf.h>
#include <map>

namespace platform {

/// Sets text in white, to be tinted as it is drawn, and keeps it for as long as it is drawn in every frame.
class TextCache {
public:
    /// A texture of a set text, and where it lies in the box that it was set in, in pixels.
    struct Part {
        Texture texture;
        SDL_Rect place{};
    };
    struct Block {
        Part text;
        /// In pixels: the box that the type laid the text out in.
        engine::Vec2 size;
        /// The text widened by the outline, whose box reaches this far beyond `size` on every side.
        Part outline;
        int outlineReach = 0;
        bool drawn = true;
    };

    TextCache(SDL_Renderer& renderer, const std::string& fontFile);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    /// Starts setting it on another thread if it is not set yet, for a `get` later in the frame.
    void expect(const TextKey& key);
    const Block& get(const TextKey& key);
    /// It is still on show, though not drawn in this frame.
    void keep(const TextKey& key);
    void dropUndrawn();

private:
    SDL_Renderer& renderer_;
    Face font_;
    /// Stopped before the typeface is closed.
    std::optional<TextSetters> setters_;
    std::map<TextKey, Block> blocks_;
    /// What the texts dropped since the heap was last trimmed held.
    std::size_t droppedBytes_ = 0;
};

} // namespace platform
