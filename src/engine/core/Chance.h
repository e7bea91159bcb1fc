#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// A seeded generator. It gives the same numbers with every standard library, so a seed replays anywhere.
class Chance {
public:
    explicit Chance(std::uint32_t seed);
    ~Chance();

    /// From `low` up to but not including `high`.
    int below(int low, int high);
    float between(float low, float high);

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

} // namespace engine
