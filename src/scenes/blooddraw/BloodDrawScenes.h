/*
 * Declares the builders of the blood-draw scenes, which take the scene's root node.
 */
#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void buildBloodDrawCheckUp(engine::Node& root);
void buildBloodDraw(engine::Node& root);
void buildBloodDrawLab(engine::Node& root);
void buildBloodDrawInjection(engine::Node& root);
void buildBloodDrawFinal(engine::Node& root);

} // namespace scenes
