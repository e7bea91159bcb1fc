#pragma once

#include "engine/host/Renderer.h"
#include "engine/input/Pointer.h"
#include "platform/FrameCount.h"

#include <filesystem>
#include <optional>
#include <variant>

namespace platform {

struct WindowOptions {
    std::string title;
    /// Without a size the window is resizable and fits the desktop.
    std::optional<engine::Vec2> size;
    bool fullscreen = false;
    /// Draws with the real renderer but shows nothing, and needs no display.
    bool offscreen = false;
    /// Presenting waits for the display's refresh, so that no frame tears. Off, a frame takes only as long as it
    /// takes to draw, which is what a measure of drawing wants.
    bool waitsForRefresh = true;
};

struct KeyPressed {
    char letter;
};
struct FocusLost {};
/// The window was minimised or hidden, or came back.
struct PauseChanged {
    bool paused;
};
struct QuitAsked {};

using WindowEvent = std::variant<engine::PointerEvent, KeyPressed, FocusLost, PauseChanged, QuitAsked>;

/// The game's window, with what is drawn in it and what the player does to it.
class Window {
public:
    /// Throws if there is no display.
    Window(const WindowOptions& options, const std::filesystem::path& assets);

    /// Opens what draws in the window, and meanwhile decodes these pictures of the first scene, since that is the
    /// slow part of opening a window. Without it, the first use of the renderer opens it.
    void startDrawing(std::span<const engine::PictureInfo* const> firstPictures);
    ~Window();

    engine::Renderer& renderer();
    /// In pixels.
    engine::Vec2 size() const;
    std::vector<WindowEvent> takeEvents();
    void present();

    /// Writes what has been drawn since the last `present` as a PNG.
    void saveShot(const std::filesystem::path& file);
    /// How many pictures had to be decoded in the middle of a scene.
    int lateLoads() const;
    /// What the last frame drew.
    const FrameCount& frameCount() const;
    PictureMemory pictureMemory() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace platform
