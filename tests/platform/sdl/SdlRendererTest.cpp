#include "platform/sdl/SdlRenderer.h"

#include "engine/draw/Visual.h"
#include "platform/files/AssetFolder.h"
#include "support/Launch.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Placing {
    const char* what;
    engine::Affine toCanvas;
    SDL_ScaleMode sampled;
};

// A picture that lies texel on pixel, or is of one colour throughout, is sampled at its nearest texel, which is cheaper
// and shows the same; any other is filtered.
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
             {"between pixels", engine::makeAffine({0.5F, 0}, 0, {1, 1}), SDL_ScaleModeLinear},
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

} // namespace
} // namespace platform
