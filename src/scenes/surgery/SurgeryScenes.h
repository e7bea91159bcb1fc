/*
 * Declares the functions that fill a given root node with the surgery hub or one operation.
 */
#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void buildSurgeryHub(engine::Node& root);
void buildEye(engine::Node& root);
void buildAsthma(engine::Node& root);
void buildStomach(engine::Node& root);
void buildBloodCount(engine::Node& root);
void buildThroat(engine::Node& root);

} // namespace scenes
