/*
 * Looks the group up by row in one of two fixed tables: (2, 1) gives O+, with tubes 0 and 1.
 */
#include "game/ward/lab/BloodGroup.h"

#include <array>

namespace game {

BloodGroup bloodGroupFor(int tubes, int which) {
    static constexpr std::array<BloodGroup, 3> kOneTube{{{"A+", 0, -1}, {"B+", 1, -1}, {"AB+", 2, -1}}};
    static constexpr std::array<BloodGroup, 3> kTwoTubes{{{"B-", 0, 2}, {"O+", 0, 1}, {"A-", 1, 2}}};
    return (tubes == 1 ? kOneTube : kTwoTubes).at(which);
}

} // namespace game
