#pragma once

#include "engine/core/View.h"
#include "engine/scene/SceneTree.h"

namespace engine {

/// What a press would land on: the node of a canvas image, or else that of a sprite's collider.
struct Hit {
    Node* node = nullptr;
    bool onCanvas = false;
};

Hit hitTest(SceneTree& tree, const View& view, Vec2 canvasPoint);

} // namespace engine
