#pragma once

#include "scenes/pieces/Basics.h"

namespace scenes {

/// The game's name in hopping letters, with the sun behind it.
void addTitle(Node& canvas, Vec2 at);

} // namespace scenes
