#pragma once

#include <string>

namespace engine {

/// Takes the game's analytics events. It never fails in a way that the game would notice.
/// This base class drops them.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void record(const std::string& /*event*/, const std::string& /*parameter*/, const std::string& /*value*/) {}
};

} // namespace engine
