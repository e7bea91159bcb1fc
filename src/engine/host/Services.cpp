/*
 * Builds one set of do-nothing services on the first call and hands out that same set from then
 * on.
 */
#include "engine/host/Services.h"

namespace engine {

Services& Services::none() {
    static Device device;
    static Overlay overlay;
    static FirstAdNetwork firstAds;
    static SecondAdNetwork secondAds;
    static Notifications notifications;
    static WebRequests web;
    static Services services{device, overlay, firstAds, secondAds, notifications, web};
    return services;
}

} // namespace engine
