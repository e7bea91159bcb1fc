/*
 * Moves one of two equal images about a canvas and asks each time whether a press could land on
 * it, given the edge of the screen and the image above it.
 */
#include "engine/draw/Canvas.h"
#include "engine/input/HitTest.h"
#include "fixtures/Fixtures.h"

namespace support {
namespace {

class Reach : public BareWorld {};

TEST_F(Reach, AnImageIsWithinReachOnlyOnTheScreenAndWithNothingOverIt) {
    Image* handle = nullptr;
    load([&](Node& root) {
        Node& canvas = Canvas::create(root);
        for (const char* name : {"Handle", "Cover"}) {
            auto& image = canvas.addChild(name, {0, 300}).add<Image>();
            image.size = Vec2{100, 100};
            image.acceptsTouches = true;
            // Keeps the first image only. The second is added later and so lies over it.
            if (!handle) handle = &image;
        }
    });
    step();
    const auto reached = [&](Vec2 at) {
        handle->node().position = at;
        return isWithinReach(world().tree, world().view, world().host.services.overlay, *handle);
    };
    EXPECT_TRUE(reached({0, 0}));
    EXPECT_FALSE(reached({0, 300})) << "under the cover";
    // The image is 100 high, so its lowest 10 units still show here, yet its middle does not.
    EXPECT_FALSE(reached({0, world().view.visible().max.y + 40})) << "past the top of the screen";
    EXPECT_TRUE(reached({0, world().view.visible().max.y - 40})) << "just inside it";
}

} // namespace
} // namespace support
