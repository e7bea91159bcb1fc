/*
 * Queues raw finger events and, once they are delivered, turns them into calls on canvas handlers
 * or on a sprite's scripts. A press looks up what lies under the finger and stores it in a grip,
 * which later moves and the release use, wherever the finger has gone. While the grip reacts to
 * something, other fingers can't press.
 */
#include "engine/input/Pointer.h"

#include "engine/input/Collider.h"
#include "engine/input/HitTest.h"
#include "engine/input/TouchEvents.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 8;

// Climbs from the node to the root and takes the first live handler with a call for this very
// event, so a press and a tap on one image may go to different ancestors.
TouchEvents* handlerOf(const Node* node, Signal TouchEvents::*event) {
    for (; node; node = node->parent())
        for (const auto& component : node->components())
            if (auto* events = dynamic_cast<TouchEvents*>(component.get());
                events && events->isLive() && !(events->*event).isEmpty())
                return events;
    return nullptr;
}

void raise(const Ref<TouchEvents>& handler, Signal TouchEvents::*event) {
    if (handler) handler->deliver([&] { ((*handler).*event).raise(); });
}

} // namespace

// Searches back only through the moves at the tail of the queue, so that a move is never merged
// across a press or a release.
void Pointer::push(const PointerEvent& event) {
    // Of a finger's moves in a row only the last matters.
    if (event.kind == PointerEvent::Kind::Move)
        for (auto queued = queue_.rbegin(); queued != queue_.rend() && queued->kind == event.kind; ++queued)
            if (queued->finger == event.finger) {
                queued->at = event.at;
                return;
            }
    queue_.push_back(event);
}

void Pointer::deliverEvents() {
    bool moved = false;
    while (!queue_.empty()) {
        const PointerEvent event = queue_.front();
        // Taken before the event is handled, since the handlers called below may drop the grip.
        const bool ours = grip_ && grip_->finger == event.finger;
        // What follows a move waits a frame, so that the triggers see a tool where it was let go.
        if (ours && moved) break;
        // A release at a new place counts as a move first. It then stays queued, and finds the
        // position already matching in the next frame.
        if (ours && event.kind != PointerEvent::Kind::Down && place(event) != position_) {
            move(place(event));
            moved = true;
            if (event.kind == PointerEvent::Kind::Up) break;
        }
        // The handlers that a move calls may have cancelled the pointer, which empties the queue.
        if (!queue_.empty()) queue_.erase(queue_.begin());
        if (event.kind == PointerEvent::Kind::Down && (!grip_ || !grip_->reacts || ours)) press(event);
        if (event.kind == PointerEvent::Kind::Up && ours) release(true);
    }
    if (grip_) tellSprite(grip_->sprite, &PressHandler::onDrag);
}

void Pointer::cancel() {
    queue_.clear();
    release(false);
}

void Pointer::press(const PointerEvent& event) {
    // A grip still held ends here without a tap, so each press starts afresh.
    release(false);
    position_ = place(event);
    const Hit hit = hitTest(tree_, view_, position_);
    Grip grip{event.finger, position_};
    Ref<TouchEvents> pressHandler;
    if (hit.onCanvas) {
        pressHandler = handlerOf(hit.node, &TouchEvents::pressed);
        grip.release = handlerOf(hit.node, &TouchEvents::released);
        grip.tap = handlerOf(hit.node, &TouchEvents::tapped);
        grip.dragBegin = handlerOf(hit.node, &TouchEvents::dragBegan);
        grip.drag = handlerOf(hit.node, &TouchEvents::dragged);
        grip.dragEnd = handlerOf(hit.node, &TouchEvents::dragEnded);
    } else {
        grip.sprite = hit.node;
    }
    grip.reacts = pressHandler || grip.release || grip.tap || grip.dragBegin || grip.drag || grip.sprite;
    // Stored before any handler runs, so that one which cancels the pointer finds the grip to let
    // go of.
    grip_ = grip;
    raise(pressHandler, &TouchEvents::pressed);
    tellSprite(grip.sprite, &PressHandler::onPress);
}

void Pointer::move(Vec2 to) {
    position_ = to;
    // Measured from where the finger came down, in canvas units: (5, 5) away is about 7.1 and no
    // drag yet, (6, 6) is about 8.5 and starts one.
    if (!grip_->dragging && (grip_->dragBegin || grip_->drag) && length(to - grip_->start) >= kDragThreshold) {
        grip_->dragging = true;
        raise(Ref(grip_->dragBegin), &TouchEvents::dragBegan);
    }
    // Asked again because the handler for the start may have let go. The handler is copied for the
    // same reason: the grip that holds it can vanish during the call.
    if (grip_ && grip_->dragging) raise(Ref(grip_->drag), &TouchEvents::dragged);
}

void Pointer::release(bool mayTap) {
    if (!grip_) return;
    // Emptied before the handlers run, so that they see the pointer as up and a nested release
    // does nothing.
    const Grip grip = *std::exchange(grip_, std::nullopt);
    // Settled before the release is raised, whose handler may change what lies under the finger.
    const bool tapped = mayTap && grip.tap && !grip.dragging &&
                        handlerOf(hitTest(tree_, view_, position_).node, &TouchEvents::tapped) == grip.tap.get();
    raise(grip.release, &TouchEvents::released);
    if (tapped) raise(grip.tap, &TouchEvents::tapped);
    if (grip.dragging) raise(grip.dragEnd, &TouchEvents::dragEnded);

    const Collider* box = grip.sprite ? grip.sprite->find<Collider>() : nullptr;
    // Unlike a canvas tap, this one doesn't mind how far the finger strayed in between, as long as
    // it lifts over the box.
    if (mayTap && box && box->contains(worldPosition())) tellSprite(grip.sprite, &PressHandler::onTap);
    tellSprite(grip.sprite, &PressHandler::onRelease);
}

void Pointer::tellSprite(const Ref<Node>& sprite, void (PressHandler::*hook)()) {
    const Node* node = sprite.get();
    // By index: a handler may add components to its node.
    for (std::size_t i = 0; node && i < node->components().size(); ++i) {
        auto* script = dynamic_cast<Script*>(node->components()[i].get());
        if (auto* handler = dynamic_cast<PressHandler*>(script)) script->deliver([&] { (handler->*hook)(); });
    }
}

} // namespace engine
