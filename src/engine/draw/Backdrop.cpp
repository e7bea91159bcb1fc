#include "engine/draw/Backdrop.h"

#include <bit>
#include <cstdint>
#include <glm/common.hpp>

namespace engine {

void Fingerprint::begin(const View& view) {
    add(view.screenSize);
    add(view.cameraSize);
}

void Fingerprint::setClip(const Rect& canvasRect) { add(canvasRect); }

void Fingerprint::drawTriangles(const PictureInfo* picture, std::span<const Vertex> vertices, Blend blend) {
    // The picture by its address: the catalog keeps each one in one place for the whole game.
    const std::uintptr_t address = picture ? std::bit_cast<std::uintptr_t>(picture) : 0;
    add(address);
    add(blend);
    add(vertices.data(), vertices.size_bytes());
    for (const Vertex& vertex : vertices) {
        if (!bounds_) bounds_ = Rect{vertex.position, vertex.position};
        bounds_->min = glm::min(bounds_->min, vertex.position);
        bounds_->max = glm::max(bounds_->max, vertex.position);
    }
}

void Fingerprint::drawText(const std::string& text, const TextStyle& style, Colour colour, const Affine& toCanvas) {
    text_ = true;
    add(text.data(), text.size());
    add(text.size());
    add(style.size), add(style.width), add(style.align), add(style.hangs), add(style.outline);
    add(style.outlineColour), add(style.inWorldUnits);
    add(colour);
    add(toCanvas);
}

// The 64-bit FNV-1a hash: quick over the few kilobytes that a frame's vertices make.
void Fingerprint::add(const void* bytes, std::size_t size) {
    constexpr std::uint64_t kPrime = 0x100000001b3ULL;
    for (const auto* byte = static_cast<const unsigned char*>(bytes); size-- > 0; ++byte)
        hash_ = (hash_ ^ *byte) * kPrime;
}

} // namespace engine
