#pragma once

#include "game/Prelude.h"

namespace game {

/// On the result's badge: writes the blood group that this patient's test has drawn. The test draws it as the scene
/// starts, so the badge reads it when it is first shown.
class BloodGroupBadge : public Script {
private:
    void onStart() override;
};

} // namespace game
