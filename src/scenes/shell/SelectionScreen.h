#pragma once

#include "game/shell/selection/Selection.h"
#include "scenes/pieces/Basics.h"

namespace scenes {

/// What the level list and the carousel have in common. Returns the canvas for the choices.
Node& addSelectionScreen(Node& root, Selection& selection, const std::string& title);

} // namespace scenes
