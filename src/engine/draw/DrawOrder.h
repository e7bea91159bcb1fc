#pragma once

#include "engine/draw/Visual.h"
#include "engine/scene/Node.h"

namespace engine {

struct PlacedVisual {
    const Visual* visual;
    Affine toCanvas;
    Rect clip;
    bool onCanvas;
    int order;
};

/// Everything that shows, back to front.
std::vector<PlacedVisual> drawOrder(Node& root, const View& view);

/// Draws a frame.
void drawTree(Node& root, const View& view, Renderer& renderer);

} // namespace engine
