/*
 * Draws the image's own picture once more over a grid of triangles, each vertex lit by its
 * distance from a slanted band, and blends it to brighten. Outside the open range 0 to 1 of
 * location nothing is drawn, and the drawn box is empty to match.
 */
#include "engine/widgets/Shine.h"

#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kColumns = 24;
constexpr int kRows = 6;
constexpr float kSlant = 0.25F;
constexpr float kStrength = 0.55F;

} // namespace

void Shine::draw(Renderer& renderer, const Affine& toCanvas) const {
    if (location <= 0 || location >= 1) return;
    const Image& image = node().get<Image>();
    const Rect rect = image.bounds();
    // Stretches location so that the band is wholly outside at both ends. With a half-width of
    // 0.16 the centre runs from -0.41 to 1.16; at the slanted far side (y = 1) the first is -0.16,
    // whose right edge just touches 0.
    const float band = location * (1 + kSlant + 2 * halfWidth) - kSlant - halfWidth;

    // The picture is added onto itself through a grid that is lit only near the band, so the light keeps its shape.
    const auto corner = [&](int column, int row) {
        const Vec2 at = Vec2(column, row) / Vec2(kColumns, kRows);
        // Light is 1 on the band's centre line and falls evenly to 0 at halfWidth, which must be
        // above zero. Half-way out it is 0.5, giving an alpha of 0.275.
        const float light = std::max(0.F, 1 - std::abs(at.x - kSlant * at.y - band) / halfWidth);
        return Vertex{
            transformPoint(toCanvas, rect.min + rect.size() * at), {at.x, 1 - at.y}, {1, 1, 1, light * kStrength}};
    };
    std::vector<Vertex> vertices;
    // Two triangles for each cell, so 24 * 6 * 6 = 864 vertices.
    for (int y = 0; y < kRows; ++y)
        for (int x = 0; x < kColumns; ++x)
            vertices.insert(vertices.end(), {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y),
                                             corner(x + 1, y + 1), corner(x, y + 1)});
    renderer.drawTriangles(image.picture.info(), vertices, Blend::Brighten);
}

std::optional<Rect> Shine::drawnBox(Renderer& /*renderer*/, const Affine& toCanvas) const {
    if (location <= 0 || location >= 1) return Rect{};
    return transformBounds(toCanvas, node().get<Image>().bounds());
}

} // namespace engine
