#pragma once

#include "scenes/pieces/Basics.h"

namespace scenes {

/// The two sound controllers, with a clip for every source.
void addWardSounds(Node& root);
void addSurgerySounds(Node& root);

} // namespace scenes
