#pragma once

#include "engine/host/Renderer.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/TextSetting.h"

#include <SDL_ttf.h>
#include <map>
#include <vector>

namespace platform {

/// Sets text in white, to be tinted as it is drawn, and keeps it for as long as it is drawn in every frame. A wrapped
/// text is set line by line, and each line is kept on its own, so that the lines a text shares with the one drawn
/// before it, as when it is typed out letter by letter, are not set again.
class TextCache {
public:
    /// A texture of set type, and where it lies in the box of its line, in pixels.
    struct Part {
        Texture texture;
        SDL_Rect place{};
    };
    /// A line as it is set.
    struct Line {
        /// In pixels: the box that the type gave the line.
        engine::Vec2 size;
        Part text;
        /// The line widened by the outline, whose box reaches the outline's width beyond the line's on every side.
        Part outline;
        bool drawn = true;
    };
    /// A line of a text, and where its box lies in the text's, in pixels.
    struct PlacedLine {
        Line* line = nullptr;
        SDL_Point at{};
    };
    struct Block {
        /// In pixels: the box that the type laid the text out in.
        engine::Vec2 size;
        std::vector<PlacedLine> lines;
        /// How far the outline's box reaches beyond `size` on every side; 0 without an outline.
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
    /// What the text's lines are set as, where they go, and the text's box in pixels, if it is wrapped.
    struct LinesOf {
        std::vector<std::pair<TextKey, SDL_Point>> lines;
        std::optional<engine::Vec2> size;
    };
    LinesOf linesOf(const TextKey& key);
    Line& line(const TextKey& key);
    static void markDrawn(Block& block);

    SDL_Renderer& renderer_;
    Face font_;
    /// Lays out the wrapped texts, so that the faces that set them are not set to another size for it.
    Face layoutFace_;
    /// Stopped before the typeface is closed.
    std::optional<TextSetters> setters_;
    std::map<TextKey, Block> blocks_;
    /// The lines of the blocks, which a block that is kept keeps.
    std::map<TextKey, Line> lines_;
    /// What the texts dropped since the heap was last trimmed held.
    std::size_t droppedBytes_ = 0;
};

} // namespace platform
