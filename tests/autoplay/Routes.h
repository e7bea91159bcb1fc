#pragma once

#include "autoplay/Player.h"

/// Whole journeys through the game, from the splash. Each throws if it can't be finished.
namespace autoplay {

/// From the splash to the main menu, answering the consent question if it comes.
void openMenu(Player& player);
/// Entry 1 to 16 of the level list, which the preferences must have unlocked.
void playEntry(Player& player, int entry, bool secondVariant);
/// All sixteen in a row, from a fresh install.
void playAll(Player& player);

} // namespace autoplay
