#include "engine/draw/Visual.h"
#include "platform/files/AssetFolder.h"
#include "platform/sdl/SdlRenderer.h"

#include <cstring>
#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::Align;
using engine::TextStyle;

struct Line {
    const char* text;
    TextStyle style;
    engine::Vec2 at;
};

const std::array kLines{
    Line{"S", {.size = 138, .outline = 9}, {-200, 400}},
    Line{"Hello, grown-ups!", {.size = 60, .outline = 6}, {0, 200}},
    Line{"May our ads be picked for you? You can say no and play just the same.",
         {.size = 34, .width = 500, .align = Align::Left},
         {0, 0}},
    Line{"9", {.size = 80, .align = Align::Right, .outline = 4}, {200, -300}},
};

/// A frame of the lines, drawn in software; `ahead` tells the renderer of them before any is drawn, as a frame does.
Surface drawLines(bool ahead, int frames) {
    Surface screen(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32));
    const Owned<SDL_Renderer, SDL_DestroyRenderer> sdl(SDL_CreateSoftwareRenderer(screen.get()));
    SdlRenderer renderer(*sdl, (assetFolder() / "type/Quicksand-Bold.ttf").string());
    for (int frame = 0; frame < frames; ++frame) {
        renderer.begin(engine::View{.screenSize = {720, 1280}});
        if (ahead)
            for (const Line& line : kLines) renderer.expectText(line.text, line.style);
        // Asked ahead and never drawn, as when a text changes between frames: it is let go.
        if (ahead) renderer.expectText("gone", {.size = 200, .outline = 9});
        for (const Line& line : kLines)
            renderer.drawText(line.text, line.style, engine::kWhite, engine::makeAffine(line.at, 0, {1, 1}));
        SDL_RenderFlush(sdl.get());
    }
    return screen;
}

bool samePixels(const SDL_Surface& one, const SDL_Surface& other) {
    for (int y = 0; y < one.h; ++y)
        if (std::memcmp(static_cast<const char*>(one.pixels) + std::ptrdiff_t{y} * one.pitch,
                        static_cast<const char*>(other.pixels) + std::ptrdiff_t{y} * other.pitch,
                        static_cast<std::size_t>(one.w) * 4) != 0)
            return false;
    return true;
}

// Type asked for ahead is set on threads of its own, each with a face of its own, and shows exactly as type set in the
// middle of the frame: outlined, wrapped and aligned, in the first frame and in those that keep it.
TEST(TextSettingTest, TextSetAheadOnOtherThreadsShowsAsTextSetInTheFrame) {
    const Surface inFrame = drawLines(false, 1);
    for (const int frames : {1, 3}) {
        const Surface ahead = drawLines(true, frames);
        EXPECT_TRUE(samePixels(*inFrame, *ahead)) << frames << " frames";
    }
}

} // namespace
} // namespace platform
