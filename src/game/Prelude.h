#pragma once

#include "engine/Engine.h"

/// The scripts. Those of the surgery half are in game::Kelvora.
namespace game {

using namespace engine;

} // namespace game
