#include "platform/Window.h"

#include "platform/sdl/Heap.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>
#include <algorithm>
#include <string>

namespace platform {

using engine::PointerEvent;
using engine::Vec2;

namespace {

/// The mouse is one more finger, with a number that no touch screen uses.
constexpr std::int64_t kMouseFinger = -1;
/// How much of the desktop's height a new window takes.
constexpr float kDesktopShare = 0.9F;

/// With no session to reach, the Wayland driver's library complains on the terminal before SDL moves on; so
/// the drivers that could show a window are tried without it.
void skipUnreachableWayland() {
    if (SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR")) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "wayland" || name == "offscreen" || name == "dummy") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

Uint32 chooseVideo(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        skipUnreachableWayland();
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return SDL_INIT_VIDEO;
}

Vec2 sizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return engine::kCanvasSize / 2.F;
    const Vec2 room = Vec2(desktop.w, desktop.h) * kDesktopShare / engine::kCanvasSize;
    return engine::kCanvasSize * std::min(room.x, room.y);
}

/// Whether the renderer that the window will have draws with OpenGL. Its window must be made for that from the start:
/// otherwise the renderer makes it again, and the window that was open, which others may have found, is gone.
bool drawsWithOpenGl() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    SDL_RendererInfo first{};
    if (!chosen && SDL_GetRenderDriverInfo(0, &first) == 0) chosen = first.name;
    return chosen && std::string_view(chosen).starts_with("opengl");
}

SDL_Window* openWindow(const WindowOptions& options) {
    // With no display SDL falls back to a driver that shows nothing, which only helps those who asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("there is no display to open a window on");

    const Vec2 size = options.size ? *options.size : sizeForDesktop();
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.size) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!options.offscreen && drawsWithOpenGl()) flags |= SDL_WINDOW_OPENGL;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!window) throwSdlError("the window can't be opened");
    return window;
}

SDL_Renderer* openRenderer(SDL_Window* window, const WindowOptions& options) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, options.waitsForRefresh && !options.offscreen ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) throwSdlError("nothing can be drawn in the window");
    return renderer;
}

std::optional<WindowEvent> translate(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return FocusLost{};
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return PauseChanged{true};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return PauseChanged{false};
    default: return {};
    }
}

std::optional<WindowEvent> translate(const SDL_Event& event, Vec2 pixels, Vec2 pixelsPerPoint) {
    using enum PointerEvent::Kind;
    const auto touch = [&](PointerEvent::Kind kind) {
        return PointerEvent{kind, event.tfinger.fingerId, Vec2(event.tfinger.x, event.tfinger.y) * pixels};
    };
    switch (event.type) {
    case SDL_QUIT: return QuitAsked{};
    case SDL_APP_WILLENTERBACKGROUND: return PauseChanged{true};
    case SDL_APP_DIDENTERFOREGROUND: return PauseChanged{false};
    case SDL_WINDOWEVENT: return translate(event.window);
    case SDL_FINGERDOWN: return touch(Down);
    case SDL_FINGERMOTION: return touch(Move);
    case SDL_FINGERUP: return touch(Up);
    case SDL_MOUSEMOTION:
        return PointerEvent{Move, kMouseFinger, Vec2(event.motion.x, event.motion.y) * pixelsPerPoint};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return {};
        return PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, kMouseFinger,
                            Vec2(event.button.x, event.button.y) * pixelsPerPoint};
    case SDL_KEYDOWN:
        if (event.key.repeat || event.key.keysym.sym < SDLK_a || event.key.keysym.sym > SDLK_z) return {};
        return KeyPressed{static_cast<char>('A' + event.key.keysym.sym - SDLK_a)};
    default: return {};
    }
}

/// Before any thread decodes a picture, since this is not safe to do from several at once.
bool startDecoding() { return IMG_Init(IMG_INIT_PNG) != 0; }

/// Starts decoding the pictures for the window's size, before its renderer is ready.
std::unique_ptr<DecodeBatch> decodeEarly(SDL_Window* window, std::span<const engine::PictureInfo* const> pictures) {
    if (pictures.empty()) return {};
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return TextureCache::decodeFor(pictures, engine::View{.screenSize = {std::max(width, 1), std::max(height, 1)}});
}

} // namespace

/// What draws in the window. Opening it is the slow part of opening a window, so the pictures of the first scene are
/// decoded meanwhile.
struct Drawing {
    Drawing(SDL_Window* window, const WindowOptions& options, const std::filesystem::path& assets,
            std::span<const engine::PictureInfo* const> firstPictures)
        : early(decodeEarly(window, firstPictures)), surface(openRenderer(window, options)),
          renderer(*surface, assets / "type/Quicksand-Bold.ttf") {
        renderer.adopt(std::move(early));
    }

    std::unique_ptr<DecodeBatch> early;
    Owned<SDL_Renderer, SDL_DestroyRenderer> surface;
    SdlRenderer renderer;
};

struct Window::Parts {
    Parts(WindowOptions windowOptions, std::filesystem::path assetFolder)
        : options(std::move(windowOptions)), assets(std::move(assetFolder)),
          video(chooseVideo(options), "there is no display to open a window on"), window(openWindow(options)),
          decoderReady(startDecoding()) {}

    void open(std::span<const engine::PictureInfo* const> firstPictures) {
        if (!opened) opened.emplace(window.get(), options, assets, firstPictures);
    }
    Drawing& drawing() {
        open({});
        return *opened;
    }

    /// First, before the display's and the renderer's threads start.
    SettledHeap heap;
    WindowOptions options;
    std::filesystem::path assets;
    Subsystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    bool decoderReady;
    std::optional<Drawing> opened;
};

Window::Window(const WindowOptions& options, const std::filesystem::path& assets)
    : parts_(std::make_unique<Parts>(options, assets)) {}

void Window::startDrawing(std::span<const engine::PictureInfo* const> firstPictures) { parts_->open(firstPictures); }

Window::~Window() = default;

engine::Renderer& Window::renderer() { return parts_->drawing().renderer; }

int Window::lateLoads() const { return parts_->drawing().renderer.lateLoads(); }

const FrameCount& Window::frameCount() const { return parts_->drawing().renderer.frameCount(); }

PictureMemory Window::pictureMemory() const { return parts_->drawing().renderer.pictureMemory(); }

Vec2 Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(parts_->drawing().surface.get(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

std::vector<WindowEvent> Window::takeEvents() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(parts_->window.get(), &width, &height);
    const Vec2 pixels = size();
    const Vec2 pixelsPerPoint = pixels / Vec2(std::max(width, 1), std::max(height, 1));

    std::vector<WindowEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = translate(event, pixels, pixelsPerPoint)) events.push_back(*translated);
    return events;
}

void Window::present() { SDL_RenderPresent(parts_->drawing().surface.get()); }

void Window::saveShot(const std::filesystem::path& file) {
    const Vec2 pixels = size();
    const Surface shot(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(pixels.x), static_cast<int>(pixels.y), 24,
                                                      SDL_PIXELFORMAT_RGB24));
    if (!shot ||
        SDL_RenderReadPixels(parts_->drawing().surface.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                             shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0)
        throwSdlError(file.string() + " can't be saved");
}

} // namespace platform
