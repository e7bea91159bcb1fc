#pragma once

#include "engine/core/View.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Image.h"
#include "engine/host/Overlay.h"
#include "engine/scene/SceneTree.h"

namespace engine {

/// What a press would land on: the node of a canvas image, or else that of a sprite's collider.
struct Hit {
    Node* node = nullptr;
    bool onCanvas = false;
};

Hit hitTest(SceneTree& tree, const View& view, Vec2 canvasPoint);
/// The same over the draw order of this frame, for one who asks about many points of it.
Hit hitTest(std::span<const PlacedVisual> placed, SceneTree& tree, const View& view, Vec2 canvasPoint);

/// Whether a finger could take up the image: a press in the middle of its touch area is on the screen, clear of the
/// overlay, and lands on the image or on something inside it.
bool isWithinReach(SceneTree& tree, const View& view, const Overlay& overlay, const Image& image);

} // namespace engine
