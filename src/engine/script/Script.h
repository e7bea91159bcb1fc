#pragma once

#include "engine/scene/Node.h"
#include "engine/script/Scheduler.h"

namespace engine {

class Collider;

/// A component with behaviour: it hears of frames and events, and runs routines and delayed calls.
class Script : public Component {
public:
    /// Runs a routine at once, up to its first wait. It ends when the node is hidden or destroyed, and does not
    /// start on a node that is.
    template <class Self, class... Params, class... Args>
    void start(Routine (Self::*routine)(Params...), Args&&... args) {
        scheduler().startRoutine(*this, routine, (static_cast<Self*>(this)->*routine)(std::forward<Args>(args)...));
    }
    void stop(MethodKey routine) { scheduler().stopRoutines(*this, routine); }
    void stopRoutines() { scheduler().stopRoutines(*this); }
    bool isRunning(MethodKey routine) const { return scheduler().isRunning(*this, routine); }

    /// A delayed call, in game time. It goes on while the node is hidden.
    template <class Self, class... Params, class... Args>
    void after(Seconds delay, void (Self::*method)(Params...), Args... args) {
        scheduler().addCall(*this, method, delay, {},
                            [self = static_cast<Self*>(this), method, args...] { (self->*method)(args...); });
    }
    void after(Seconds delay, std::function<void()> action) {
        scheduler().addCall(*this, {}, delay, {}, std::move(action));
    }
    /// A delayed call that can be cancelled, or asked after, by `key`.
    void after(Seconds delay, MethodKey key, std::function<void()> action) {
        scheduler().addCall(*this, key, delay, {}, std::move(action));
    }
    template <class Self>
    void every(Seconds first, Seconds period, void (Self::*method)()) {
        scheduler().addCall(*this, method, first, period,
                            [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    void cancel(MethodKey method) { scheduler().cancelCalls(*this, method); }
    void cancelCalls() { scheduler().cancelCalls(*this); }
    bool isPending(MethodKey method) const { return scheduler().isPending(*this, method); }

    /// Hands an event to the script if it is live, starting it first if need be.
    template <class Event>
    void deliver(Event&& event) {
        ensureStarted();
        if (isLive()) guarded(event);
    }
    void ensureStarted();

protected:
    /// Before the first frame or event that reaches it.
    virtual void onStart() {}
    virtual void onFrame() {}
    /// Later in the frame, beside the tweens: for things that only move pictures.
    virtual void onAnimate() {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

    virtual void onAppPause(bool /*paused*/) {}
    virtual void onAppQuit() {}

    /// Once the scene that holds it is built, before any hook: reaches every part (`Node::part`) that it will use
    /// later, so that scene data that lacks one, or has it in the wrong place, fails as the scene loads rather than in
    /// the middle of a level.
    virtual void checkParts() const {}

private:
    friend class SceneTree;
    friend class Triggers;
    friend class World;

    static Scheduler& scheduler();

    bool started_ = false;
};

} // namespace engine
