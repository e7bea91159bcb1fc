#pragma once

#include "engine/core/View.h"
#include "engine/scene/SceneTree.h"

#include <optional>

namespace engine {

class PressHandler;
class TouchEvents;

struct PointerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    std::int64_t finger;
    /// In screen pixels.
    Vec2 at;
};

/// Follows one finger at a time and turns it into presses, drags and taps.
class Pointer {
public:
    Pointer(SceneTree& tree, const View& view) : tree_(tree), view_(view) {}

    void push(const PointerEvent& event);
    void deliverEvents();
    /// Lets go of whatever is held, without a tap.
    void cancel();

    /// Always inside the view. It stays where the finger lifted.
    Vec2 canvasPosition() const { return position_; }
    Vec2 worldPosition() const { return view_.toWorld(position_); }
    /// In screen pixels from the bottom left, y up.
    Vec2 pixelPosition() const { return view_.canvasToScreenUp(position_); }
    bool isDown() const { return grip_.has_value(); }

private:
    /// What the finger came down on.
    struct Grip {
        std::int64_t finger;
        Vec2 start;
        Ref<TouchEvents> release{};
        Ref<TouchEvents> tap{};
        Ref<TouchEvents> dragBegin{};
        Ref<TouchEvents> drag{};
        Ref<TouchEvents> dragEnd{};
        Ref<Node> sprite{};
        bool reacts = false;
        bool dragging = false;
    };

    Vec2 place(const PointerEvent& event) const { return view_.visible().clamp(view_.screenToCanvas(event.at)); }
    void press(const PointerEvent& event);
    void move(Vec2 to);
    void release(bool mayTap);
    static void tellSprite(const Ref<Node>& sprite, void (PressHandler::*hook)());

    SceneTree& tree_;
    const View& view_;
    std::vector<PointerEvent> queue_;
    std::optional<Grip> grip_;
    Vec2 position_{0, 0};
};

} // namespace engine
