#include "autoplay/Storm.h"
#include "fixtures/Fixtures.h"

namespace support {
namespace {

struct LeftMidway {};

class StormTest : public BareWorld {};

// A level left midway stops the player in the middle of a storm; what it plays next must not go on at the storm's
// pace, or its rubs jump over their targets between two frames.
TEST_F(StormTest, ALevelLeftMidwayLeavesTheHandAtItsUsualSpeed) {
    load([](Node&) {});
    step();
    int frames = 0;
    autoplay::Hand restless{[&] {
        step();
        if (++frames == 20) throw LeftMidway{};
    }};
    const float usual = restless.speed;
    Chance chance(1);
    autoplay::Storm storm(restless, chance);
    EXPECT_THROW(storm.rage(30s, [] { return false; }), LeftMidway);
    EXPECT_EQ(restless.speed, usual);
}

} // namespace
} // namespace support
