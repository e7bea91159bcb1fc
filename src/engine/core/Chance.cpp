/*
 * Maps raw Mersenne Twister output with its own arithmetic, because the standard distributions may
 * differ between libraries.
 */
#include "engine/core/Chance.h"

#include <random>

namespace engine {

struct Chance::Generator {
    std::mt19937 next;
};

Chance::Chance(std::uint32_t seed) : generator_(std::make_unique<Generator>(Generator{std::mt19937(seed)})) {}
Chance::~Chance() = default;

int Chance::below(int low, int high) {
    if (high <= low) return low;
    // For 3 to 7 a raw 10 gives 3 + 10 % 4 = 5.
    return low + static_cast<int>(generator_->next() % static_cast<std::uint32_t>(high - low));
}

float Chance::between(float low, float high) {
    constexpr int kSteps = 1 << 24;
    return low + (high - low) * (static_cast<float>(below(0, kSteps)) / kSteps);
}

} // namespace engine
