#pragma once

#include "scenes/pieces/Basics.h"

namespace scenes {

/// The services that run beside the game for the whole run: the ad facade with its two networks, the consent
/// question that holds them back until it is answered, the promotion service and the daily reminder.
void addServices(Node& root);

/// The main menu's icon, which pulses and opens the store page of the maker's other game.
void addPromotionIcon(Node& parent, Vec2 at);

} // namespace scenes
