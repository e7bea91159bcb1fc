#pragma once

#include <functional>
#include <string>

namespace engine {

/// Takes the game's analytics events. It never fails in a way that the game would notice.
/// This base class drops them.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void record(const std::string& /*event*/, const std::string& /*parameter*/, const std::string& /*value*/) {}
    /// Checks that analytics can work here, and tells `done` from a thread of its own: 0 means that it can.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void checkDependencies(std::function<void(int status)> done) { done(0); }
    /// Starts the recording once the check has passed.
    virtual void begin() {}
};

} // namespace engine
