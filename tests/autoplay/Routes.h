#pragma once

#include "autoplay/Player.h"

/// Whole journeys through the game, from the splash. Each throws if it can't be finished.
namespace autoplay {

/// From the splash to the main menu, answering the consent question if it comes.
void openMenu(Player& player);
/// Entry 1 to 16 of the level list, which the preferences must have unlocked. In the carousel, the entry's patient.
void playEntry(Player& player, int entry, bool secondVariant);
struct Detour {
    int entry = 1;
    bool secondVariant = false;
    /// How long after the start it goes back to the list, counted in frames so that pauses count too. The level may
    /// be over by then.
    Seconds after{};
    /// Which of the unlocked entries that the game has it plays to the end from there, from 0 (the first) to
    /// below 1 (the last).
    float next = 0;
};
/// Starts an entry, goes back to the level list at some moment with the buttons that leave the level, and plays
/// another entry.
void leaveMidway(Player& player, const Detour& detour);
/// All sixteen in a row, from a fresh install.
void playAll(Player& player);
/// The hub's patients in turn, from a fresh install, as far as their operations exist.
void playHub(Player& player);
/// The menus and the popups around a level: from the splash to the detail screen and into the first level, opening
/// and closing everything on the way, and home again.
void tourShell(Player& player);

} // namespace autoplay
