#pragma once

#include "engine/host/Analytics.h"
#include "engine/host/Catalog.h"
#include "engine/host/Links.h"
#include "engine/host/Mixer.h"
#include "engine/host/Preferences.h"
#include "engine/host/Services.h"

namespace engine {

/// Everything that the world needs from outside. It all outlives the world.
struct Host {
    const Catalog& catalog;
    Preferences& preferences;
    Mixer& mixer;
    Links& links;
    Analytics& analytics;
    Services& services = Services::none();
};

} // namespace engine
