// What lies under a popup's backdrop, shown from a copy while it holds nearly still.

#include "engine/draw/Canvas.h"
#include "engine/draw/DrawOrder.h"
#include "fixtures/Fixtures.h"
#include "platform/Window.h"
#include "platform/files/AssetFolder.h"

#include <filesystem>
#include <fstream>

namespace support {
namespace {

constexpr float kWidth = 360;
constexpr float kHeight = 640;

/// A window that shows nothing, drawn by the graphics driver as the game's is.
class Screen {
public:
    explicit Screen(const std::string& name)
        : window_({.size = Vec2(kWidth, kHeight), .offscreen = true}, platform::assetFolder()),
          shot_(std::filesystem::temp_directory_path() / ("kept-backdrop-" + name + ".png")) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen() { std::filesystem::remove(shot_); }

    Renderer& renderer() { return window_.renderer(); }
    double blended() const { return window_.frameCount().blendedPixels; }
    std::string shown() {
        window_.saveShot(shot_);
        window_.present();
        std::ifstream file(shot_, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    platform::Window window_;
    std::filesystem::path shot_;
};

class KeptBackdropTest : public BareWorld {};

// A popup over a room in which a button turns, in real time as the sun on the splash does: each frame shows what it
// would show drawn whole, though after the first two only what moved is drawn again under the backdrop.
TEST_F(KeptBackdropTest, ShowsWhatTheWholeFrameWouldWhileLittleMovesUnderIt) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the graphics driver's own leaks would be reported";
#endif
    Node* turning = nullptr;
    Image* backdrop = nullptr;
    Node* popup = nullptr;
    load([&](Node& root) {
        Node& canvas = Canvas::create(root);
        canvas.addChild("Room").add<Image>(Picture("rooms/ward/examination"));
        turning = &canvas.addChild("Button", {-100, 200});
        turning->add<Image>(Picture("ui/buttons/home"));
        popup = &canvas.addChild("Popup");
        backdrop = &popup->addChild("Backdrop").add<Image>();
        backdrop->size = Vec2(960, 1600);
        backdrop->colour = {0.2F, 0.1F, 0.3F, 0.6F};
        backdrop->endsBackdrop = true;
        popup->addChild("Panel", {0, 100}).add<Image>(Picture("ui/buttons/pause"));
    });
    step();
    const View view{.screenSize = {kWidth, kHeight}};
    Screen kept("kept");
    Screen whole("whole");
    for (int frame = 0; frame < 6; ++frame) {
        // Still for the first frames, then turning; the last frame without the popup.
        if (frame >= 3) turning->angle = static_cast<float>(frame) * 7;
        popup->setShown(frame < 5);
        step();
        backdrop->endsBackdrop = true;
        drawTree(world().tree, view, kept.renderer());
        backdrop->endsBackdrop = false;
        drawTree(world().tree, view, whole.renderer());
        EXPECT_TRUE(kept.shown() == whole.shown()) << "frame " << frame;
        // From the third frame on the copy is shown, and only what the turning button covers is drawn again.
        if (frame >= 2 && frame < 5) {
            EXPECT_LT(kept.blended(), whole.blended() / 2) << "frame " << frame;
        }
    }
}

} // namespace
} // namespace support
