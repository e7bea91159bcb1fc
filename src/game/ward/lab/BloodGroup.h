#pragma once

#include <string_view>

namespace game {

/// A blood group, and which of the three reagent tubes clump with it.
struct BloodGroup {
    std::string_view name;
    int num1;
    /// -1 when only one tube clumps.
    int num2;
};

/// The group for the two draws: the number of clumping tubes (1 or 2), then 0 to 2. Each pair of draws gives
/// another of the six groups.
BloodGroup bloodGroupFor(int tubes, int which);

} // namespace game
