/*
 * Checks which file a picture is loaded from at a given screen scale: one of its sparser bakes or
 * its own file.
 */
#include "engine/host/Catalog.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(CatalogTest, APictureIsLoadedFromTheLightestBakeThatIsSharpOnTheScreen) {
    const PictureInfo picture{
        .name = "room", .file = "room.png", .sparser = {{0.75F, "room@0.75x.png"}, {1, "room@1x.png"}}};
    // At 1.04 the 1x bake still serves, so a bake may fall slightly short of the screen's scale,
    // but 0.8 is too far above 0.75.
    for (const auto& [screenScale, file] : {std::pair(0.5F, "room@0.75x.png"),
                                            {0.75F, "room@0.75x.png"},
                                            {0.8F, "room@1x.png"},
                                            {1, "room@1x.png"},
                                            {1.04F, "room@1x.png"},
                                            {1.2F, "room.png"},
                                            {3, "room.png"}})
        EXPECT_EQ(picture.fileFor(screenScale), file) << screenScale;
    EXPECT_EQ(PictureInfo{.file = "made.png"}.fileFor(1), "made.png");
}

} // namespace
} // namespace engine
