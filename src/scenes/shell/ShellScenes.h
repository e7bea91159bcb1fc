/*
 * Declares the builders of the shell scenes, each of which fills the root node it is given.
 */
#pragma once

#include "engine/scene/Node.h"

namespace scenes {

void buildWardSplash(engine::Node& root);
void buildSurgerySplash(engine::Node& root);
void buildMainMenu(engine::Node& root);
void buildLevelList(engine::Node& root);
void buildCarousel(engine::Node& root);
void buildCharacterDetail(engine::Node& root);
void buildLoadingScene(engine::Node& root);

} // namespace scenes
