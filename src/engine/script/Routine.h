#pragma once

#include "engine/core/Math.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine is waiting for.
struct Wait {
    enum class Kind { GameTime, RealTime, EndOfFrame };
    Kind kind = Kind::GameTime;
    Seconds time{0};

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const noexcept {
        frame.promise().progress->wait = *this;
        frame.promise().progress->resumeAt = frame;
    }
    void await_resume() const noexcept {}
};

/// Each ends in the first later frame in which its time has passed.
[[nodiscard]] inline Wait wait(Seconds time) { return {Wait::Kind::GameTime, time}; }
[[nodiscard]] inline Wait waitReal(Seconds time) { return {Wait::Kind::RealTime, time}; }
/// Goes on at time scale 0, unlike `wait(0s)`.
[[nodiscard]] inline Wait nextFrame() { return waitReal(0s); }
[[nodiscard]] inline Wait endOfFrame() { return {Wait::Kind::EndOfFrame, 0s}; }

/// A timed sequence written top to bottom. A script runs one with `start`; one routine runs another, and waits for
/// its end, with `co_await`. Parameters must be values or Refs: a routine outlives the call that started it.
class [[nodiscard]] Routine {
public:
    /// Shared by a started routine and all that it awaits.
    struct Progress {
        Wait wait;
        std::coroutine_handle<> resumeAt;
        std::exception_ptr error;
    };

    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept {
            const auto& promise = frame.promise();
            return promise.caller && !promise.progress->error ? promise.caller : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Progress* progress = nullptr;
        std::coroutine_handle<> caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { progress->error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    void bind(Progress& progress) const {
        frame_.promise().progress = &progress;
        progress.resumeAt = frame_;
    }
    bool isDone() const { return frame_.done(); }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) const noexcept {
        frame_.promise().progress = caller.promise().progress;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const noexcept {}

private:
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

} // namespace engine
