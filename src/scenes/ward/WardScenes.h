#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void buildExamination(engine::Node& root);
void buildInjection(engine::Node& root);
void buildFinalScreen(engine::Node& root);

} // namespace scenes
