#pragma once

#include "engine/host/Renderer.h"

#include <cstdint>
#include <optional>

namespace engine {

/// Stands in for a renderer to sum up what a part of a frame asks of it, so that a frame can tell whether that part
/// would come out as it did before: the same pictures and texts, where they were, in the same colours and clips.
class Fingerprint final : public Renderer {
public:
    std::uint64_t value() const { return hash_; }
    /// Of the triangles drawn, on the canvas; none if a text was drawn, whose extent only the renderer knows.
    std::optional<Rect> bounds() const { return text_ ? std::nullopt : bounds_; }

    void prepare(std::span<const PictureInfo* const> /*pictures*/) override {}
    void begin(const View& view) override;
    void setClip(const Rect& canvasRect) override;
    void drawTriangles(const PictureInfo* picture, std::span<const Vertex> vertices, Blend blend) override;
    void drawText(const std::string& text, const TextStyle& style, Colour colour, const Affine& toCanvas) override;

private:
    void add(const void* bytes, std::size_t size);
    template <class T>
    void add(const T& value) {
        add(&value, sizeof value);
    }

    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
    std::optional<Rect> bounds_;
    bool text_ = false;
};

} // namespace engine
