#include "platform/sdl/TextureCache.h"

#include "support/Launch.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <thread>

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

/// A screen of the given size that draws into memory.
class Screen {
public:
    explicit Screen(engine::Vec2 size)
        : pixels_(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                 SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(pixels_.get())) {}

    SDL_Renderer& renderer() { return *renderer_; }

private:
    Surface pixels_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

int widthOf(SDL_Texture* texture) {
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    return width;
}

TEST(TextureCacheTest, LoadsTheBakeThatSuitsTheScreen) {
    const engine::PictureInfo& room = *support::catalog().pictures.get("rooms/ward/examination");
    for (const auto& [screen, roomWidth] : {std::pair(engine::Vec2(720, 1280), 960),
                                            {{960, 1280}, 960},
                                            {{720, 1600}, 960},
                                            {{1080, 1920}, 1440},
                                            {{1200, 1920}, 1440}}) {
        Screen pixels(screen);
        TextureCache cache(pixels.renderer());
        const std::array pictures{&room};
        cache.keepOnly(pictures);
        EXPECT_EQ(widthOf(cache.get(room)), roomWidth) << screen.x << " x " << screen.y;
        EXPECT_EQ(cache.lateLoads(), 0);
    }
}

TEST(TextureCacheTest, LoadsOtherBakesWhenTheWindowIsResizedPastAStep) {
    const engine::PictureInfo& room = *support::catalog().pictures.get("rooms/ward/examination");
    Screen pixels({720, 1280});
    TextureCache cache(pixels.renderer());
    const std::array pictures{&room};
    cache.keepOnly(pictures);
    for (const auto& [screenScale, roomWidth] : {std::pair(1.02F, 960), {1.5F, 1440}, {1.4F, 1440}, {1.F, 960}}) {
        cache.fitTo(screenScale);
        EXPECT_EQ(widthOf(cache.get(room)), roomWidth) << screenScale;
        EXPECT_EQ(cache.memory().textures, roomWidth * roomWidth * 5 / 3 * 4) << "only the bake in use is held";
    }
    EXPECT_EQ(cache.lateLoads(), 0);
}

TEST(TextureCacheTest, HandsOverAScenesPicturesOverAFewFramesAndAnyAtOnceThatIsDrawn) {
    const auto pictures = support::catalog().pictures.startingWith("rooms/");
    ASSERT_GE(pictures.size(), 4U);
    std::vector<const engine::PictureInfo*> scene;
    scene.reserve(pictures.size());
    for (const auto& picture : pictures) scene.push_back(picture.get());
    Screen pixels({720, 1280});
    TextureCache cache(pixels.renderer());

    cache.keepOnly(scene);
    EXPECT_EQ(cache.pending(), scene.size());
    EXPECT_NE(cache.get(*scene.back()), nullptr);
    EXPECT_EQ(cache.pending(), scene.size() - 1);
    int frames = 0;
    for (; cache.pending() > 0 && frames < 1000; ++frames) cache.uploadSome();
    EXPECT_GT(frames, 1) << "all of them in one frame";
    EXPECT_EQ(cache.lateLoads(), 0);

    // One that the scene didn't name is still shown, and counted.
    const std::array other{scene.front()};
    cache.keepOnly(other);
    EXPECT_NE(cache.get(*scene.back()), nullptr);
    EXPECT_EQ(cache.lateLoads(), 1);
}

TEST(TextureCacheTest, DecodesOnlySoFarAheadOfWhatIsTaken) {
    const engine::PictureInfo& room = *support::catalog().pictures.get("rooms/ward/examination");
    const std::string& file = room.fileFor(1);
    // More pictures than there are threads, so that the threads would run on if nothing held them back.
    const std::size_t count = 2 * std::max(1U, std::thread::hardware_concurrency()) + 2;
    DecodeBatch batch(std::vector<std::string>(count, file), 1);
    const Surface first = batch.take(0);
    ASSERT_NE(first, nullptr);
    const auto bytes = static_cast<std::size_t>(first->pitch) * static_cast<std::size_t>(first->h);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Each thread may have gone on to one more picture before it knew how large the last was.
    EXPECT_LE(batch.decodedBytes(), (count / 2) * bytes);
    for (std::size_t i = 1; i < count; ++i) EXPECT_NE(batch.take(i), nullptr) << i;
    EXPECT_EQ(batch.decodedBytes(), 0U);
}

// Leaving a scene while its largest pictures were still decoding held up the first frame of the next one.
TEST(TextureCacheTest, ABatchThatIsLeftLetsGoOfItsPicturesAndFinishesOnItsOwn) {
    const engine::PictureInfo& room = *support::catalog().pictures.get("rooms/ward/examination");
    const std::size_t count = 2 * std::max(1U, std::thread::hardware_concurrency()) + 2;
    DecodeBatch batch(std::vector<std::string>(count, room.fileFor(1)), std::size_t{1} << 30);
    ASSERT_NE(batch.take(0), nullptr);
    batch.abandon();
    EXPECT_EQ(batch.decodedBytes(), 0U);
    for (int waited = 0; !batch.idle() && waited < 500; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(batch.idle()) << "its threads never finished";
    // What was on its way as it was left is not kept either.
    EXPECT_EQ(batch.decodedBytes(), 0U);
}

} // namespace
} // namespace platform
