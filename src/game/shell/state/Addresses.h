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
};

inline Addresses& addresses() {
    static Addresses values;
    return values;
}

} // namespace game
