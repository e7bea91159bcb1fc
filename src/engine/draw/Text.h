#pragma once

#include "engine/draw/Visual.h"

namespace engine {

/// Words, on a canvas or in the world; its sizes are in the node's units either way.
class Text : public Visual {
public:
    explicit Text(std::string words = {}, const TextStyle& look = {}) : text(std::move(words)), style(look) {}

    std::string text;
    TextStyle style;

    void draw(Renderer& renderer, const Affine& toCanvas) const override {
        if (shows()) renderer.drawText(text, style, shownColour(), toCanvas);
    }
    std::optional<Rect> drawnBox(Renderer& renderer, const Affine& toCanvas) const override {
        if (!shows()) return Rect{};
        const std::optional<Rect> box = renderer.textBox(text, style);
        return box ? std::optional(transformBounds(toCanvas, *box)) : std::nullopt;
    }
    void announce(Renderer& renderer) const override {
        if (shows()) renderer.expectText(text, style);
    }

private:
    bool shows() const { return !text.empty() && shownColour().a > 0; }
};

} // namespace engine
