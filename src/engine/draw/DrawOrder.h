#pragma once

#include "engine/draw/Visual.h"
#include "engine/scene/SceneTree.h"

#include <span>

namespace engine {

struct PlacedVisual {
    const Visual* visual;
    Affine toCanvas;
    Rect clip;
    bool onCanvas;
    int order;
};

/// Everything that shows, back to front.
std::vector<PlacedVisual> drawOrder(SceneTree& tree, const View& view);

/// What shows of it: from the last visual that hides the whole of `visible` on, since without a graphics card every
/// pixel drawn costs, even one that is drawn over.
std::span<const PlacedVisual> uncovered(std::span<const PlacedVisual> placed, const Rect& visible);

/// Draws a frame.
void drawTree(SceneTree& tree, const View& view, Renderer& renderer);

} // namespace engine
