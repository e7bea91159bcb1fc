#pragma once

#include <mutex>
#include <set>
#include <string>

namespace platform {

/// Which of a local network's units or placements a test wants to fail, and how. "*" stands for all of them.
class Failures {
public:
    enum class Kind { Load, Show };

    void set(Kind kind, const std::string& unit, bool fail = true) {
        const std::scoped_lock lock(mutex_);
        if (fail)
            failing_.insert({kind, unit});
        else
            failing_.erase({kind, unit});
    }

    bool has(Kind kind, const std::string& unit) const {
        const std::scoped_lock lock(mutex_);
        return failing_.contains({kind, unit}) || failing_.contains({kind, "*"});
    }

private:
    mutable std::mutex mutex_;
    std::set<std::pair<Kind, std::string>> failing_;
};

} // namespace platform
