#pragma once

#include "engine/core/Math.h"
#include "engine/host/Catalog.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct WebRequest {
    std::string url;
    /// With an empty form; otherwise a plain GET.
    bool post = false;
    std::size_t mostBytes = 1 << 20;
    Seconds timeLimit = 10s;
};

struct WebAnswer {
    /// Empty when it worked.
    std::string error;
    std::string body;

    bool ok() const { return error.empty(); }
};

/// A picture from the web, ready to be shown.
struct WebPicture {
    std::string error;
    /// Its pivot is the bottom left corner.
    std::shared_ptr<const PictureInfo> picture;
};

/// The web, outside input all of it. Answers come on a thread of their own, and none comes once the game quits.
/// This base class is a machine without a network. The callbacks are sinks, which the web keeps for its thread.
class WebRequests {
public:
    virtual ~WebRequests() = default;
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void fetch(const WebRequest& /*request*/, std::function<void(WebAnswer)> done) {
        done({.error = "there is no network"});
    }
    /// Refuses pictures larger than `mostPixels` on a side before it decodes them.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void fetchPicture(const WebRequest& /*request*/, int /*mostPixels*/, std::function<void(WebPicture)> done) {
        done({.error = "there is no network"});
    }
};

} // namespace engine
