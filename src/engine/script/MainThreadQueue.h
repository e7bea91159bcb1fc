#pragma once

#include "engine/script/Script.h"

namespace engine {

/// Runs actions posted from any thread on the main thread, in order, once a frame while its node is active.
class MainThreadQueue : public Script {
public:
    using Action = std::function<void()>;

    MainThreadQueue();

    void post(Action action) const;
    /// The same as `post`, for another thread to keep: it stays safe to call after the queue has gone.
    std::function<void(Action)> poster() const;

private:
    struct Inbox;

    void onFrame() override;

    std::shared_ptr<Inbox> inbox_;
};

} // namespace engine
