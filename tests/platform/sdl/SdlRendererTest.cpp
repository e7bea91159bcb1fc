#include "platform/sdl/SdlRenderer.h"

#include "engine/draw/Visual.h"
#include "platform/Window.h"
#include "platform/files/AssetFolder.h"
#include "support/Launch.h"

#include <fstream>
#include <gtest/gtest.h>

namespace platform {
namespace {

struct Placing {
    const char* what;
    engine::Affine toCanvas;
    SDL_ScaleMode sampled;
};

// A picture that lies texel on pixel, or would but for a fraction of a pixel, or is of one colour throughout, is
// sampled at its nearest texel, which is cheaper and shows the same; any other is filtered.
TEST(SdlRendererTest, FiltersOnlyWhatDoesNotLieTexelOnPixel) {
    const engine::PictureInfo& room = *support::catalog().pictures.get("rooms/ward/examination");
    const Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> sdl(SDL_CreateSoftwareRenderer(screen.get()));
    SdlRenderer renderer(*sdl, (assetFolder() / "type/Quicksand-Bold.ttf").string());
    const std::array pictures{&room};
    renderer.prepare(pictures);
    renderer.begin(engine::View{.screenSize = {720, 1280}});
    for (const Placing& placing : {
             Placing{"upright", engine::makeAffine({0, 0}, 0, {1, 1}), SDL_ScaleModeNearest},
             {"mirrored", engine::makeAffine({3, -7}, 0, {-1, 1}), SDL_ScaleModeNearest},
             {"between pixels", engine::makeAffine({0.5F, 0.4F}, 0, {1, 1}), SDL_ScaleModeNearest},
             {"between pixels, mirrored", engine::makeAffine({-0.3F, 0.8F}, 0, {-1, 1}), SDL_ScaleModeNearest},
             {"a little larger", engine::makeAffine({0, 0}, 0, {1.01F, 1.01F}), SDL_ScaleModeLinear},
             {"turned", engine::makeAffine({0, 0}, 90, {1, 1}), SDL_ScaleModeLinear},
         }) {
        const auto quad = engine::quadVertices(placing.toCanvas, room.bounds, engine::kWhite);
        renderer.drawTriangles(&room, quad, engine::Blend::Normal);
        SDL_ScaleMode sampled{};
        SDL_GetTextureScaleMode(renderer.textureOf(room), &sampled);
        EXPECT_EQ(sampled, placing.sampled) << placing.what;
    }
    // A picture of one colour throughout shows that colour however it is stretched, so it is never filtered.
    const engine::PictureInfo& curtain = *support::catalog().pictures.get("surgery/theatre/curtain");
    ASSERT_TRUE(curtain.flat && !room.flat);
    const std::array flat{&curtain};
    renderer.prepare(flat);
    renderer.drawTriangles(
        &curtain, engine::quadVertices(engine::makeAffine({0.5F, 0}, 10, {3, 2}), curtain.bounds, engine::kWhite),
        engine::Blend::Normal);
    SDL_ScaleMode stretched{};
    SDL_GetTextureScaleMode(renderer.textureOf(curtain), &stretched);
    EXPECT_EQ(stretched, SDL_ScaleModeNearest) << "a flat picture, stretched";
    renderer.prepare(pictures);
    // A picture drawn in bands around what covers it: each thin band lies texel on pixel as the whole does, however far
    // from the picture's edge, and though its edges lie between pixels as those of covers do.
    const engine::Rect& whole = room.bounds;
    for (float from = 0.5F; from < whole.size().y - 4; from += 97) {
        const engine::Rect band{{whole.min.x, whole.min.y + from}, {whole.max.x, whole.min.y + from + 3}};
        const engine::Rect uv{(band.min - whole.min) / whole.size(), (band.max - whole.min) / whole.size()};
        renderer.drawTriangles(&room,
                               engine::quadVertices(engine::makeAffine({0, 0}, 0, {1, 1}), band, engine::kWhite, uv),
                               engine::Blend::Normal);
        SDL_ScaleMode sampled{};
        SDL_GetTextureScaleMode(renderer.textureOf(room), &sampled);
        EXPECT_EQ(sampled, SDL_ScaleModeNearest) << "a band " << from << " units up";
    }
}

// A picture between pixels is moved onto the nearer whole pixels, past the middle towards the next, all of it alike:
// drawn in bands, as around what covers it, it shows the same as drawn whole at the pixels it was moved to, with no
// seam between the bands. Drawn by the graphics driver, as the game draws.
TEST(SdlRendererTest, MovesAPictureBetweenPixelsOntoThemAllOfAPiece) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the graphics driver's own leaks would be reported";
#endif
    const engine::PictureInfo& tool = *support::catalog().pictures.get("surgery/theatre/tray_bar");
    const engine::Rect& whole = tool.bounds;
    Window window({.size = engine::Vec2{720, 1280}, .offscreen = true}, assetFolder());
    const std::array pictures{&tool};
    window.renderer().prepare(pictures);
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "moved-onto-pixels.png";
    const auto draw = [&](engine::Vec2 at, int bands) {
        window.renderer().begin(engine::View{.screenSize = {720, 1280}});
        // From a whole pixel, as the bars leave the canvas at this size.
        const engine::Affine toCanvas = engine::makeAffine(at - whole.min, 0, {1, 1});
        for (int band = 0; band < bands; ++band) {
            const float from = whole.size().y * static_cast<float>(band) / static_cast<float>(bands);
            const float to = whole.size().y * static_cast<float>(band + 1) / static_cast<float>(bands);
            const engine::Rect part{{whole.min.x, whole.min.y + from}, {whole.max.x, whole.min.y + to}};
            const engine::Rect uv{(part.min - whole.min) / whole.size(), (part.max - whole.min) / whole.size()};
            window.renderer().drawTriangles(&tool, engine::quadVertices(toCanvas, part, engine::kWhite, uv),
                                            engine::Blend::Normal);
        }
        window.saveShot(shot);
        window.present();
        std::ifstream file(shot, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(file), {}};
    };
    struct Move {
        engine::Vec2 at;
        engine::Vec2 shownAt;
    };
    for (const Move& move : {Move{{0.4F, -0.2F}, {0, 0}}, Move{{0.5F, 0.5F}, {0, 1}}, Move{{0.8F, -0.7F}, {1, -1}},
                             Move{{-2.3F, 3.64F}, {-2, 4}}}) {
        const std::string expected = draw(move.shownAt, 1);
        EXPECT_TRUE(draw(move.at, 1) == expected) << "drawn whole at " << move.at.x << ", " << move.at.y;
        EXPECT_TRUE(draw(move.at, 7) == expected) << "drawn in bands at " << move.at.x << ", " << move.at.y;
    }
    EXPECT_FALSE(draw({0, 0}, 1) == draw({1, 0}, 1)) << "a picture moved by a pixel shows moved";
    std::filesystem::remove(shot);
}

} // namespace
} // namespace platform
