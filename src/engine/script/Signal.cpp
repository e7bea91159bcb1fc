/*
 * Keeps actions beside the scripts that own them and runs them in order. Entries whose owner has
 * gone are passed over by `raise` and swept out by the next `add`.
 */
#include "engine/script/Signal.h"

#include <algorithm>

namespace engine {

Signal& Signal::add(Script& owner, std::function<void()> action) {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner; });
    listeners_.push_back({owner, std::move(action)});
    return *this;
}

void Signal::remove(const Script& owner) {
    std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner.get() == &owner; });
}

bool Signal::isEmpty() const {
    return std::ranges::none_of(listeners_, [](const Listener& listener) { return static_cast<bool>(listener.owner); });
}

void Signal::raise() const {
    // A copy, because a listener may add or remove listeners.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) {
        // Tested as each turn comes, since an earlier listener may have destroyed this owner. One
        // that was merely removed during this raise is still called.
        if (!listener.owner) continue;
        listener.owner->ensureStarted();
        listener.owner->guarded(listener.action);
    }
}

} // namespace engine
