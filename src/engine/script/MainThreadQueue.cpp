/*
 * Collects actions under a lock and runs them, in the order posted, when onFrame is called.
 */
#include "engine/script/MainThreadQueue.h"

#include <mutex>

namespace engine {

struct MainThreadQueue::Inbox {
    std::mutex mutex;
    std::vector<Action> actions;

    void push(Action action) {
        const std::scoped_lock lock(mutex);
        actions.push_back(std::move(action));
    }

    std::vector<Action> takeAll() {
        const std::scoped_lock lock(mutex);
        return std::exchange(actions, {});
    }
};

MainThreadQueue::MainThreadQueue() : inbox_(std::make_shared<Inbox>()) {}

void MainThreadQueue::post(Action action) const { inbox_->push(std::move(action)); }

std::function<void(MainThreadQueue::Action)> MainThreadQueue::poster() const {
    // Shares the inbox instead of pointing at the queue, so the function may outlive it.
    return [inbox = inbox_](Action action) { inbox->push(std::move(action)); };
}

void MainThreadQueue::onFrame() {
    // The lock is released before the actions run, so one may post another, which waits for the
    // next frame.
    for (const Action& action : inbox_->takeAll()) action();
}

} // namespace engine
