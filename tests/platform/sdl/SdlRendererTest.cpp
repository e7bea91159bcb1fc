#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/Pixels.h"

#include "engine/draw/Visual.h"
#include "platform/Window.h"
#include "platform/files/AssetFolder.h"
#include "support/Launch.h"

#include <SDL_image.h>
#include <cmath>
#include <filesystem>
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

// A picture drawn twice in a frame, stretched and texel on pixel, is filtered where it is stretched: the graphics
// driver samples a texture as it was last set, so the sampling set for the second must not be the one that the
// first is drawn with when the frame is flushed.
TEST(SdlRendererTest, APictureDrawnTwiceInAFrameIsSampledEachWayItIsDrawn) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the graphics driver's own leaks would be reported";
#endif
    const engine::PictureInfo& badge = *support::catalog().pictures.get("ads/frames/badge");
    const std::array pictures{&badge};
    const engine::Affine stretched = engine::makeAffine({-150, 0}, 0, {2.37F, 2.37F});
    const engine::Affine upright = engine::makeAffine({150, 0}, 0, {1, 1});
    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "sampled-each-way.png";
    const auto drawn = [&](bool both) {
        Window window({.size = engine::Vec2(720, 1280), .offscreen = true}, assetFolder());
        engine::Renderer& renderer = window.renderer();
        renderer.prepare(pictures);
        renderer.begin(engine::View{.screenSize = {720, 1280}});
        renderer.drawTriangles(&badge, engine::quadVertices(stretched, badge.bounds, engine::kWhite),
                               engine::Blend::Normal);
        if (both)
            renderer.drawTriangles(&badge, engine::quadVertices(upright, badge.bounds, engine::kWhite),
                                   engine::Blend::Normal);
        window.saveShot(shot);
        Surface pixels(IMG_Load(shot.c_str()));
        std::filesystem::remove(shot);
        return pixels ? Surface(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0)) : nullptr;
    };
    const Surface alone = drawn(false);
    const Surface together = drawn(true);
    ASSERT_TRUE(alone && together);
    // The stretched one lies in the left half of the screen, the other in the right.
    int differing = 0;
    for (int y = 0; y < alone->h; ++y)
        for (int x = 0; x < alone->w / 2; ++x) differing += pixelAt(*alone, x, y) != pixelAt(*together, x, y);
    EXPECT_EQ(differing, 0);
}

// A picture of one colour throughout is filled in that colour, without sampling its texels: it shows as it would
// drawn from its texture, stretched, turned, opaque or faded.
TEST(SdlRendererTest, FillsAFlatPictureInItsColour) {
    const engine::PictureInfo& curtain = *support::catalog().pictures.get("surgery/theatre/curtain");
    ASSERT_TRUE(curtain.flat);
    const auto drawn = [&curtain](bool fromTexels, const engine::Affine& toCanvas, engine::Colour colour) {
        const Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 72, 128, 32, SDL_PIXELFORMAT_RGBA32));
        const Owned<SDL_Renderer, SDL_DestroyRenderer> sdl(SDL_CreateSoftwareRenderer(screen.get()));
        SdlRenderer renderer(*sdl, (assetFolder() / "type/Quicksand-Bold.ttf").string());
        const std::array pictures{&curtain};
        renderer.prepare(pictures);
        const engine::View view{.screenSize = {72, 128}};
        renderer.begin(view);
        const auto quad = engine::quadVertices(toCanvas, curtain.bounds, colour);
        if (fromTexels) {
            std::vector<SDL_Vertex> vertices;
            for (const engine::Vertex& vertex : quad) {
                const engine::Vec2 pixel = view.canvasToScreen(vertex.position);
                const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(channel * 255)); };
                vertices.push_back({{pixel.x, pixel.y},
                                    {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a)},
                                    {vertex.uv.x, vertex.uv.y}});
            }
            SDL_Texture* texture = renderer.textureOf(curtain);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            SDL_RenderGeometry(sdl.get(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        } else {
            renderer.drawTriangles(&curtain, quad, engine::Blend::Normal);
        }
        SDL_RenderFlush(sdl.get());
        const auto* bytes = static_cast<const unsigned char*>(screen->pixels);
        return std::vector<unsigned char>(bytes, bytes + static_cast<std::ptrdiff_t>(screen->pitch * screen->h));
    };
    struct Drawn {
        const char* what;
        engine::Affine toCanvas;
        engine::Colour colour;
    };
    for (const Drawn& one :
         {Drawn{"over the view", engine::makeAffine({0, 0}, 0, {1, 1}), engine::kWhite},
          {"small, turned", engine::makeAffine({100, -50}, 30, {0.05F, 0.05F}), engine::kWhite},
          {"faded and tinted", engine::makeAffine({0, 0}, 0, {0.5F, 0.5F}), {0.5F, 1, 0.8F, 0.5F}}}) {
        const std::vector<unsigned char> shown = drawn(false, one.toCanvas, one.colour);
        const std::vector<unsigned char> sampled = drawn(true, one.toCanvas, one.colour);
        ASSERT_EQ(shown.size(), sampled.size());
        // The colour is tinted and rounded once, where this renderer rounds each texel down as it tints it and again as
        // it blends it: they may part by a level at each.
        int most = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) most = std::max(most, std::abs(shown[i] - sampled[i]));
        EXPECT_LE(most, 2) << one.what;
        EXPECT_FALSE(shown == drawn(false, engine::makeAffine({0, 0}, 0, {0, 0}), one.colour)) << one.what << " shows";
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
