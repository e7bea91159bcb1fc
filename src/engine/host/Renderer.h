#pragma once

#include "engine/core/View.h"
#include "engine/host/Catalog.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

/// `position` is in canvas units; `uv` runs from the picture's top left (0, 0) to its bottom right (1, 1).
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Colour colour;
};

/// `Cover` is for a part of a picture that is known to be wholly opaque, which needs no blending unless it is faded.
enum class Blend { Normal, Brighten, Cover };
enum class Align { Left, Centre, Right };

struct TextStyle {
    /// The type size, in the node's units.
    float size = 44;
    /// Lines wrap at this width; 0 for no wrapping.
    float width = 0;
    /// Without a width: which end of the text is at the node. With one: how lines sit in that width.
    Align align = Align::Centre;
    /// The text hangs from the node instead of being centred on it, so that it can grow without jumping.
    bool hangs = false;
    float outline = 0;
    Colour outlineColour = rgb(0x43345f);
    /// For text among sprites, whose sizes are world units.
    bool inWorldUnits = false;
};

/// One visual of the part of a frame that lies under a backdrop (see `Visual::endsBackdrop`): what it draws, summed up,
/// and where on the canvas, if that is known.
struct BackdropLayer {
    std::uint64_t fingerprint = 0;
    std::optional<Rect> bounds;
};

/// What a renderer does with that part.
struct BackdropUse {
    enum Kind {
        /// It is drawn as any other part.
        Draw,
        /// It is drawn as any other part, and the renderer copies it at `backdropDrawn`.
        Keep,
        /// The renderer has shown its copy, over which the part is drawn again only within `redraw`, where it has
        /// changed since.
        Shown,
    } kind = Draw;
    std::optional<Rect> redraw;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Loads these pictures and frees all others: asked at each scene load and again whenever a scene puts a view
    /// away or brings it back.
    virtual void prepare(std::span<const PictureInfo* const> pictures) = 0;
    /// Clears the screen to the colour of the bars.
    virtual void begin(const View& view) = 0;
    virtual void setClip(const Rect& canvasRect) = 0;
    /// Fills the view with one opaque colour, as cheaply as the screen allows, and leaves the bars as they are.
    virtual void fillView(const Rect& visible, Colour colour) {
        drawTriangles(nullptr,
                      std::array{Vertex{visible.min, {}, colour}, Vertex{{visible.max.x, visible.min.y}, {}, colour},
                                 Vertex{visible.max, {}, colour}, Vertex{visible.min, {}, colour},
                                 Vertex{visible.max, {}, colour}, Vertex{{visible.min.x, visible.max.y}, {}, colour}},
                      Blend::Cover);
    }
    /// Without a picture the triangles are plain colour. A picture drawn upright at one texel to a pixel may be moved
    /// by less than a pixel, so that its texels lie on whole pixels.
    virtual void drawTriangles(const PictureInfo* picture, std::span<const Vertex> vertices, Blend blend) = 0;
    virtual void drawText(const std::string& text, const TextStyle& style, Colour colour, const Affine& toCanvas) = 0;
    /// Where `drawText` would draw it, in the node's units, if the renderer can tell.
    virtual std::optional<Rect> textBox(const std::string& /*text*/, const TextStyle& /*style*/) {
        return std::nullopt;
    }
    /// A text that this frame draws further on: a renderer for which type is slow to set may begin on it now, beside
    /// the rest of the frame.
    virtual void expectText(const std::string& /*text*/, const TextStyle& /*style*/) {}

    /// The frame draws a backdrop over these layers. A renderer for which pixels are dear may keep a copy of them once
    /// they hold nearly still, and show it while they do: a popup that stops the game leaves a screenful of blended
    /// pixels to draw in every frame.
    virtual BackdropUse useBackdrop(std::span<const BackdropLayer> /*layers*/) { return {}; }
    /// After `BackdropUse::Keep`, once the part is drawn and before anything over it.
    virtual void backdropDrawn() {}
    /// The frame draws no backdrop: a copy kept can go.
    virtual void dropBackdrop() {}
};

} // namespace engine
