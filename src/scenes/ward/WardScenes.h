#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void buildExamination(engine::Node& root);
void buildGermHunt(engine::Node& root);
void buildBloodGroupTest(engine::Node& root);

} // namespace scenes
