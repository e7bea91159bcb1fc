/*
 * Copies the drawn blood type from shared static state into its own text, once.
 */
#include "game/ward/lab/BloodGroupBadge.h"

#include "game/shell/state/StaticVariables.h"

namespace game {

void BloodGroupBadge::onStart() { node().get<Text>().text = StaticVariables::BloodType; }

} // namespace game
