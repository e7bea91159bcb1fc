#pragma once

#include "engine/host/Renderer.h"
#include "platform/sdl/Sdl.h"

#include <SDL_ttf.h>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <vector>

namespace platform {

/// A text as it is set: sizes in pixels, and a width of 0 doesn't wrap.
struct TextKey {
    std::string text;
    int size = 0;
    int width = 0;
    engine::Align align = engine::Align::Centre;
    int outline = 0;

    bool operator<(const TextKey& other) const {
        return std::tie(text, size, width, align, outline) <
               std::tie(other.text, other.size, other.width, other.align, other.outline);
    }
};

/// Pixels of a set text, cut to where they have ink, with the clear texels round it that sampling reads.
struct InkedPixels {
    Surface pixels;
    /// Where they lie in the whole box that the type gave them, in pixels.
    SDL_Rect place{};
};

/// A text set in white, with its outline if it has one; empty if the type can't set it.
struct SetText {
    /// The whole box of the text, in pixels, as the type lays it out; the outline's reaches beyond it on every side.
    engine::Vec2 size;
    InkedPixels text;
    InkedPixels outline;
};

/// A line of a wrapped text: what it holds, with the space that ends it, and where its box lies in the text's, in
/// pixels from the top left.
struct LaidLine {
    std::string text;
    int x = 0;
    int y = 0;
};

/// Where a wrapped text's lines go, each to be set on its own: a text that grows at its end, as it is typed out, then
/// sets only its last line again.
struct Layout {
    /// The whole box, in pixels.
    engine::Vec2 size;
    std::vector<LaidLine> lines;
};

/// Closes a face of the typeface, one at a time with those that are opened.
struct FaceCloser {
    void operator()(TTF_Font* face) const;
};
using Face = std::unique_ptr<TTF_Font, FaceCloser>;

/// Opens a face of the typeface at 32 pixels, one at a time whichever thread asks; empty if it can't be read.
Face openFace(const std::string& fontFile);

/// Sets a text with that face of the typeface, which no other thread may use meanwhile.
SetText setText(TTF_Font& font, const TextKey& key);

/// Lays a wrapped text out in lines as the type does when it sets it whole, to the pixel: broken after the last space
/// that fits, inside a word that alone does not, and at each new line, and aligned within the width.
Layout layOut(TTF_Font& font, const TextKey& key);

/// What each line of a laid out text is set as.
TextKey lineKey(const TextKey& text, const LaidLine& line);

/// Sets texts on threads of their own, each with a face of the typeface of its own, while the frame that asked for
/// them goes on: a screen of large outlined type takes longer to set than the rest of its first frame.
class TextSetters {
public:
    explicit TextSetters(std::string fontFile) : fontFile_(std::move(fontFile)) {}
    TextSetters(const TextSetters&) = delete;
    TextSetters& operator=(const TextSetters&) = delete;
    /// Waits only for the texts that are being set at that moment.
    ~TextSetters();

    /// Starts setting it, unless it is on its way already.
    void start(const TextKey& key);
    /// Waits until it is set, or sets it with `font` if no thread has begun it; nothing if it was never started.
    std::optional<SetText> take(const TextKey& key, TTF_Font& font);
    /// Forgets what was set and not taken, which nothing draws any more.
    void dropUntaken();

private:
    struct Job {
        bool claimed = false;
        bool done = false;
        SetText set;
    };

    void work(const std::stop_token& stop);

    std::string fontFile_;
    std::mutex mutex_;
    /// Told when a job comes.
    std::condition_variable_any jobAdded_;
    std::condition_variable finished_;
    std::map<TextKey, Job> jobs_;
    int unclaimed_ = 0;
    /// Last, so that they are stopped before what they use goes.
    std::vector<std::jthread> workers_;
};

} // namespace platform
