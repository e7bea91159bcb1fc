#pragma once

#include "autoplay/Player.h"

/// Whole journeys through the game, from the splash. Each throws if it can't be finished.
namespace autoplay {

/// Entry 1 to 16 of the level list, which the preferences must have unlocked. In the carousel, the entry's patient.
void playEntry(Player& player, int entry, bool secondVariant);
/// All sixteen in a row, from a fresh install.
void playAll(Player& player);
/// The hub's patients in turn, from a fresh install, as far as their operations exist.
void playHub(Player& player);
/// The menus and the popups around a level: from the splash to the detail screen and into the first level, opening
/// and closing everything on the way, and home again.
void tourShell(Player& player);

} // namespace autoplay
