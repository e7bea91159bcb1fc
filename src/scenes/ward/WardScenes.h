#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void buildExamination(engine::Node& root);
/// The blood sample from the arm, with the belt, and from the wrist.
void buildBloodSample(engine::Node& root);
void buildWristBloodSample(engine::Node& root);
void buildGermHunt(engine::Node& root);
void buildBloodGroupTest(engine::Node& root);
void buildInjection(engine::Node& root);
void buildFinalScreen(engine::Node& root);

} // namespace scenes
