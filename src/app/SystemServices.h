#pragma once

#include "engine/host/Services.h"
#include "platform/ads/LocalAds.h"
#include "platform/services/CurlWeb.h"
#include "platform/services/Machine.h"
#include "platform/services/NotificationFile.h"

#include <filesystem>
#include <optional>

namespace app {

/// The system's services around one launch of the game in its window. Offline, nothing is asked of the network at
/// all: the machine reports none, and there is no web, so the promotion feed and its pictures are never fetched.
class SystemServices {
public:
    SystemServices(const engine::Catalog& catalog, const std::filesystem::path& dataFolder, bool offline);
    SystemServices(const SystemServices&) = delete;
    SystemServices& operator=(const SystemServices&) = delete;

    engine::Services& services() { return services_; }

private:
    platform::Machine machine_;
    platform::LocalAds ads_;
    platform::NotificationFile notifications_;
    /// A machine without a network, which answers every request with that.
    engine::WebRequests noWeb_;
    std::optional<platform::CurlWeb> web_;
    engine::Services services_;
};

} // namespace app
