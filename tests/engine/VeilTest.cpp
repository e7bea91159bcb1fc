// A frame under a fade is drawn by tinting what lies beneath it, and shows exactly what the fade blended over it would.

#include "engine/draw/Canvas.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Image.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Text.h"
#include "fixtures/Fixtures.h"

namespace support {
namespace {

using Vec3 = glm::vec3;

/// Composes what it is asked to draw into the pixels of the screen, each picture of one opaque colour of its own.
struct Screen : Renderer {
    View view;
    std::vector<Colour> pixels;
    /// Of plain colour, blended.
    float veiledArea = 0;
    Rect clip;

    int width() const { return static_cast<int>(view.screenSize.x); }
    int height() const { return static_cast<int>(view.screenSize.y); }
    std::size_t index(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width())) + static_cast<std::size_t>(x);
    }
    Colour at(int x, int y) const { return pixels[index(x, y)]; }

    void prepare(std::span<const PictureInfo* const> /*pictures*/) override {}
    void begin(const View& shown) override {
        view = shown;
        pixels.assign(index(0, height()), Colour(0, 0, 0, 1));
        veiledArea = 0;
    }
    void setClip(const Rect& canvasRect) override { clip = canvasRect; }
    void fillView(const Rect& /*visible*/, Colour colour) override { std::ranges::fill(pixels, colour); }
    void drawTriangles(const PictureInfo* picture, std::span<const Vertex> vertices, Blend /*blend*/) override {
        const std::size_t named = picture ? std::hash<std::string>{}(picture->name) : 0;
        const Colour own = picture ? Colour(static_cast<float>(named % 7) / 7, static_cast<float>(named % 11) / 11,
                                            static_cast<float>(named % 13) / 13, 1)
                                   : Colour(1);
        for (std::size_t quad = 0; quad + 6 <= vertices.size(); quad += 6) {
            Rect rect{vertices[quad].position, vertices[quad].position};
            for (std::size_t i = quad; i < quad + 6; ++i)
                rect = {glm::min(rect.min, vertices[i].position), glm::max(rect.max, vertices[i].position)};
            rect = rect.intersection(clip);
            if (!picture) veiledArea += rect.size().x * rect.size().y;
            const Colour source = own * vertices[quad].colour;
            const Vec2 one = view.canvasToScreen(rect.min);
            const Vec2 other = view.canvasToScreen(rect.max);
            const Vec2 low = glm::min(one, other);
            const Vec2 high = glm::max(one, other);
            // A pixel is filled if its centre lies in the rectangle, its right and bottom edges left out, so that
            // pieces that meet fill every pixel once.
            for (int y = std::max(0, static_cast<int>(std::ceil(low.y - 0.5F))); y < height() && y + 0.5F < high.y; ++y)
                for (int x = std::max(0, static_cast<int>(std::ceil(low.x - 0.5F))); x < width() && x + 0.5F < high.x;
                     ++x) {
                    Colour& pixel = pixels[index(x, y)];
                    pixel = Colour(Vec3(source) * source.a + Vec3(pixel) * (1 - source.a), 1);
                }
        }
    }
    void drawText(const std::string& /*text*/, const TextStyle& /*style*/, Colour /*colour*/,
                  const Affine& /*toCanvas*/) override {}
};

constexpr Colour kVeil{1, 0.95F, 0.85F, 1};
constexpr float kVeilOpacity = 0.4F;

struct Veiled {
    const char* what;
    /// Where the room lies, off the whole pixels or not.
    Vec2 roomAt;
    bool withText;
    /// Whether the veil is blended over no more than what lies between the room and it.
    bool tints;
};

class VeilTest : public BareWorld, public testing::WithParamInterface<Veiled> {
protected:
    void SetUp() override {
        const Veiled& frame = GetParam();
        load([&](Node& root) {
            Node& canvas = Canvas::create(root);
            canvas.addChild("Room", frame.roomAt).add<Image>(Picture("rooms/ward/waiting_room"));
            canvas.addChild("Chair", {10.3F, -120.7F}).add<Image>(Picture("surgery/theatre/chair"));
            auto& glass = canvas.addChild("Glass", {-150.4F, 300.2F}).add<Image>();
            glass.size = Vec2{101.3F, 77.7F};
            glass.colour = {0.2F, 0.5F, 0.9F, 0.6F};
            canvas.addChild("Sparks", {200.6F, 100.1F})
                .add<Particles>(
                    ParticleStyle{.pictures = {Picture("ui/popup/happy_star")}, .burst = 6, .area = {80, 60}});
            if (frame.withText) canvas.addChild("Words", {0, 500}).add<Text>("Hello");
            Node& cover = Canvas::create(root, "Fade", 10);
            auto& veil = cover.add<Image>();
            veil.size = kWidestView;
            veil.colour = kVeil;
            veil.opacity = kVeilOpacity;
        });
        step();
        step();
    }

    Screen drawn(bool veiled) {
        world().tree.sceneRoot().descendant("Fade").setShown(veiled);
        Screen screen;
        drawTree(world().tree, world().view, screen);
        return screen;
    }
};

TEST_P(VeilTest, ShowsWhatTheVeilBlendedOverTheFrameWould) {
    const Screen plain = drawn(false);
    const Screen veiled = drawn(true);
    const Colour expected0 = plain.at(0, 0) * (1 - kVeilOpacity) + kVeil * kVeilOpacity;
    int wrong = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const Colour expected = plain.at(x, y) * (1 - kVeilOpacity) + kVeil * kVeilOpacity;
            if (glm::any(glm::greaterThan(glm::abs(Vec3(veiled.at(x, y)) - Vec3(expected)), Vec3(1e-4F))) &&
                wrong++ < 3)
                ADD_FAILURE() << "pixel " << x << ", " << y << " is off";
        }
    EXPECT_EQ(wrong, 0) << "pixels that show otherwise than under the veil";
    EXPECT_TRUE(Vec3(expected0) != Vec3(plain.at(0, 0))) << "the veil shows";

    const float view = kCanvasSize.x * kCanvasSize.y;
    if (GetParam().tints)
        EXPECT_LT(veiled.veiledArea, view / 2) << "the veil is blended beyond what lies over the room";
    else
        EXPECT_GE(veiled.veiledArea, view) << "the veil is blended over the whole view";
}

INSTANTIATE_TEST_SUITE_P(Frames, VeilTest,
                         testing::Values(Veiled{"over_a_room_on_whole_pixels", {0, 0}, false, true},
                                         // The renderer might move the room onto whole pixels, and the veil not.
                                         Veiled{"over_a_room_between_pixels", {0.5F, 0}, false, false},
                                         // The renderer tells where it would draw a text, and this one cannot.
                                         Veiled{"over_a_text_of_unknown_size", {0, 0}, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace support
