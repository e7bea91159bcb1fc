/*
 * Declares one scene builder, which works on the caller's root node.
 */
#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void buildFace(engine::Node& root);

} // namespace scenes
