#pragma once

#include "engine/host/Renderer.h"
#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A component that draws. Under a Canvas it draws in tree order; anywhere else by `order`, beneath all canvases.
class Visual : public Component {
public:
    Colour colour = kWhite;
    /// Apart from the colour's alpha; the two multiply.
    float opacity = 1;
    int order = 0;
    /// It dims or hides all that it is drawn over, which seldom moves while it is up: what is drawn up to it, and it,
    /// may be shown from a copy while it would be drawn the same (the wash under a popup).
    bool endsBackdrop = false;

    Role role() const final { return Role::Visual; }

    /// Moves `opacity`, in real time.
    void crossFade(float target, Seconds time);

    virtual void draw(Renderer& renderer, const Affine& toCanvas) const = 0;
    /// Draws it under `covers`, rectangles on the canvas that opaque visuals drawn after it fill, and so may leave
    /// out what lies under them.
    virtual void drawUnder(Renderer& renderer, const Affine& toCanvas, std::span<const Rect> /*covers*/) const {
        draw(renderer, toCanvas);
    }
    /// Tells the renderer ahead what it will ask of it in this frame, if that is slow to prepare.
    virtual void announce(Renderer& /*renderer*/) const {}
    /// Adds the rectangles on the canvas that it fills with opaque pixels, those worth knowing.
    virtual void addCovers(const Affine& /*toCanvas*/, std::vector<Rect>& /*covers*/) const {}
    /// Nothing beneath it shows anywhere in `area`, in canvas units.
    virtual bool hides(const Affine& /*toCanvas*/, const Rect& /*area*/) const { return false; }
    /// The upright box on the canvas that holds all it draws, if it can tell.
    virtual std::optional<Rect> drawnBox(Renderer& /*renderer*/, const Affine& /*toCanvas*/) const {
        return std::nullopt;
    }
    /// Where it takes presses on a canvas, in its node's units, if it takes them at all.
    virtual std::optional<Rect> touchRect() const { return std::nullopt; }

protected:
    Colour shownColour() const;
};

/// The two triangles that show the part `uv` (from the bottom left) of a picture over `rect`.
std::array<Vertex, 6> quadVertices(const Affine& toCanvas, const Rect& rect, Colour colour,
                                   const Rect& uv = {{0, 0}, {1, 1}});

} // namespace engine
