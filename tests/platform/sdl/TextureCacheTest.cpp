#include "platform/sdl/TextureCache.h"

#include <gtest/gtest.h>
#include <malloc.h>

namespace platform {
namespace {

// A block of a scene's picture's size, freed, would otherwise make the next such block come from the heap, which is
// seldom given back: memory grew from scene to scene.
TEST(TextureCacheTest, PicturesFreedWithTheirSceneGoBackToTheSystem) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer has an allocator of its own";
#endif
    constexpr std::size_t kPicture = 4 << 20;
    void* volatile earlier = std::malloc(2 * kPicture);
    std::free(earlier);

    const Owned<SDL_Surface, SDL_FreeSurface> screen(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    ASSERT_NE(renderer.get(), nullptr);
    const TextureCache cache(*renderer);
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void* volatile picture = std::malloc(kPicture);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + kPicture);
    std::free(picture);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
}

} // namespace
} // namespace platform
