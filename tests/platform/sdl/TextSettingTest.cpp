#include "engine/draw/Visual.h"
#include "platform/files/AssetFolder.h"
#include "platform/sdl/Pixels.h"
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

/// The typeface's own faces, opened for a test and closed after it.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        face_ = openFace((assetFolder() / "type/Quicksand-Bold.ttf").string());
        ASSERT_TRUE(face_);
    }
    void TearDown() override {
        face_.reset();
        TTF_Quit();
    }
    TTF_Font& face() { return *face_; }

private:
    Face face_;
};

/// Where either has ink, both have the same pixel; a clear pixel's colour is not looked at.
bool sameInk(const SDL_Surface& one, const SDL_Surface& other) {
    if (one.w != other.w || one.h != other.h) return false;
    for (int y = 0; y < one.h; ++y)
        for (int x = 0; x < one.w; ++x) {
            const Uint32 a = pixelAt(one, x, y);
            const Uint32 b = pixelAt(other, x, y);
            if ((a >> 24U) != (b >> 24U) || ((a >> 24U) != 0 && a != b)) return false;
        }
    return true;
}

/// The text's lines, each set on its own, put together where the layout puts them.
Surface linesTogether(TTF_Font& face, const TextKey& key) {
    const Layout layout = layOut(face, key);
    Surface together(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(layout.size.x), static_cast<int>(layout.size.y),
                                                    32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(together.get(), nullptr, 0);
    for (const LaidLine& line : layout.lines) {
        const SetText set = setText(face, lineKey(key, line));
        if (!set.text.pixels) continue;
        SDL_SetSurfaceBlendMode(set.text.pixels.get(), SDL_BLENDMODE_NONE);
        SDL_Rect to{line.x + set.text.place.x, line.y + set.text.place.y, set.text.place.w, set.text.place.h};
        SDL_BlitSurface(set.text.pixels.get(), nullptr, together.get(), &to);
    }
    return together;
}

// A wrapped text is set line by line, so that a text typed out letter by letter sets only its last line again. Put
// together, the lines must be the text as the type sets it whole, to the pixel: the same breaks, the same places.
TEST_F(TextLayoutTest, LinesSetOnTheirOwnMakeTheTextAsTheTypeSetsItWhole) {
    const std::string typed = "Thank you so much for treatment.I am feeling so well now. If i feel low again, i will "
                              "definitely come to your clinic.";
    struct Case {
        std::string text;
        int size;
        int width;
        Align align;
    };
    std::vector<Case> cases;
    // Every step of a line being typed out, as the thank-you bubbles show it.
    for (std::size_t letters = 1; letters <= typed.size(); ++letters)
        for (const Align align : {Align::Left, Align::Centre, Align::Right})
            cases.push_back({typed.substr(0, letters), 40, 550, align});
    cases.push_back({"A word longer than the line: hippopotomonstrosesquippedaliophobia", 40, 200, Align::Centre});
    cases.push_back({"Two lines\nof their own", 34, 500, Align::Left});
    cases.push_back({"Short", 50, 500, Align::Left});
    for (const Case& test : cases) {
        const TextKey key{.text = test.text, .size = test.size, .width = test.width, .align = test.align};
        TTF_SetFontSize(&face(), test.size);
        TTF_SetFontWrappedAlign(&face(), test.align == Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                         : test.align == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
        const Surface set(TTF_RenderUTF8_Blended_Wrapped(&face(), test.text.c_str(), {255, 255, 255, 255}, test.width));
        const Surface whole(SDL_ConvertSurfaceFormat(set.get(), SDL_PIXELFORMAT_RGBA32, 0));
        const Surface together = linesTogether(face(), key);
        EXPECT_TRUE(sameInk(*whole, *together))
            << "\"" << test.text << "\", aligned " << static_cast<int>(test.align) << ": " << whole->w << "x"
            << whole->h << " whole, " << together->w << "x" << together->h << " from its lines";
    }
}

// Drawn frame after frame as it grows, the typed text shows in each frame what it shows drawn alone: the lines kept
// from the frame before are the right ones, in the right places, with their outlines under them.
TEST(TextSettingTest, ATextTypedOutShowsInEachFrameAsItDoesAlone) {
    const std::string typed = "Thank you so much. I feel so well now!";
    const TextStyle style{.size = 36, .width = 300, .outline = 4};
    const auto draw = [&style](SdlRenderer& renderer, const std::string& text) {
        renderer.begin(engine::View{.screenSize = {720, 1280}});
        renderer.drawText(text, style, engine::kWhite, engine::makeAffine({0, 0}, 0, {1, 1}));
    };
    const auto canvas = [] {
        return Surface(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32));
    };
    const std::string font = (assetFolder() / "type/Quicksand-Bold.ttf").string();
    const Surface typedScreen = canvas();
    const Owned<SDL_Renderer, SDL_DestroyRenderer> typedSdl(SDL_CreateSoftwareRenderer(typedScreen.get()));
    SdlRenderer typing(*typedSdl, font);
    for (std::size_t letters = 1; letters <= typed.size(); letters += 3) {
        const std::string shown = typed.substr(0, letters);
        draw(typing, shown);
        SDL_RenderFlush(typedSdl.get());
        const Surface aloneScreen = canvas();
        const Owned<SDL_Renderer, SDL_DestroyRenderer> aloneSdl(SDL_CreateSoftwareRenderer(aloneScreen.get()));
        SdlRenderer alone(*aloneSdl, font);
        draw(alone, shown);
        SDL_RenderFlush(aloneSdl.get());
        EXPECT_TRUE(samePixels(*typedScreen, *aloneScreen)) << "\"" << shown << "\"";
    }
}

} // namespace
} // namespace platform
