/*
 * Answers from the system's interface list and from SDL; being online means that an interface is
 * usable, not that a server can be reached.
 */
#include "platform/services/Machine.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

bool hasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        // An entry may have no address, so the pointer is tested before the next line reads the
        // family through it.
        const bool usable = (each->ifa_flags & IFF_UP) && (each->ifa_flags & IFF_RUNNING) &&
                            !(each->ifa_flags & IFF_LOOPBACK) && each->ifa_addr;
        found = usable && (each->ifa_addr->sa_family == AF_INET || each->ifa_addr->sa_family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

bool Machine::isOnline() const { return !offline_ && hasNetworkInterface(); }

void Machine::keepScreenOn() { SDL_DisableScreenSaver(); }

} // namespace platform
