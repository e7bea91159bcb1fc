#pragma once

#include <string>

namespace game {

/// The web addresses of this build. The app fills them in at launch.
struct Addresses {
    std::string storePage;
    std::string ratePage;
    std::string moreAppsPage;
    std::string privacyPage;
    std::string feed;
    /// This app's own id in the store.
    std::string appId;
    /// A store page is this followed by an app's id.
    std::string storePagePrefix;
    /// The one app of the same maker that the main menu's icon promotes.
    std::string promotedAppPage;
};

inline Addresses& addresses() {
    static Addresses values;
    return values;
}

} // namespace game
