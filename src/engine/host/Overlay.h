#pragma once

#include "engine/host/Renderer.h"
#include "engine/input/Pointer.h"

#include <optional>
#include <vector>

namespace engine {

/// What the system shows over the game, as a phone's own views would: it draws after the game and sees the finger
/// first. This base class shows nothing.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Real time passes for it, also while the game stands still beneath it.
    virtual void advance(Seconds /*time*/) {}
    /// Returns whether it took the event, which the game then never sees.
    virtual bool takePointer(const PointerEvent& /*event*/, const View& /*view*/) { return false; }
    /// Whether a press at this canvas point would land on it.
    virtual bool covers(Vec2 /*canvasPoint*/, const View& /*view*/) const { return false; }
    /// Where its banners lie on the canvas: strips of the screen that the game must keep clear of anything that has
    /// to be touched.
    virtual std::vector<Rect> banners(const View& /*view*/) const { return {}; }
    /// It covers the whole screen, and the app is in the background meanwhile.
    virtual bool coversApp() const { return false; }
    /// Where a tap gets back to the game without losing anything, once there is such a place.
    virtual std::optional<Vec2> wayOut(const View& /*view*/) const { return {}; }
    /// Counts the changes to the pictures that it holds, each of which the game hands the renderer before it next
    /// draws. Whatever it puts up after the game last asked waits for the next frame, so that it is drawn loaded.
    virtual int pictureChanges() const { return 0; }
    virtual void draw(Renderer& /*renderer*/, const View& /*view*/) const {}
};

} // namespace engine
