/*
 * Declares the functions that build two surgery scenes under a root.
 */
#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void buildKnee(engine::Node& root);
void buildRibcage(engine::Node& root);

} // namespace scenes
