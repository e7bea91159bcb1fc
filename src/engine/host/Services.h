#pragma once

#include "engine/host/AdNetworks.h"
#include "engine/host/Device.h"
#include "engine/host/Notifications.h"
#include "engine/host/Overlay.h"
#include "engine/host/WebRequests.h"

namespace engine {

/// The system's services around the game. They all outlive the world.
struct Services {
    Device& device;
    Overlay& overlay;
    FirstAdNetwork& firstAds;
    SecondAdNetwork& secondAds;
    Notifications& notifications;
    WebRequests& web;

    /// A machine that offers none of them.
    static Services& none();
};

} // namespace engine
