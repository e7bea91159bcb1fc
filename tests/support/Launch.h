#pragma once

#include "app/Game.h"
#include "game/Prelude.h"
#include "platform/ads/LocalAds.h"

namespace support {

using namespace game;

/// The baked assets' catalog, read once.
const Catalog& catalog();

/// A machine whose network comes and goes as a test says. It starts offline, so that no ad gets in the way.
struct Reachable : Device {
    std::atomic<bool> online = false;
    bool isOnline() const override { return online; }
};

/// No network, unless a test plugs one in.
struct PluggableWeb : WebRequests {
    WebRequests* plugged = nullptr;

    void fetch(const WebRequest& request, std::function<void(WebAnswer)> done) override {
        plugged ? plugged->fetch(request, std::move(done)) : WebRequests::fetch(request, std::move(done));
    }
    void fetchPicture(const WebRequest& request, int mostPixels, std::function<void(WebPicture)> done) override {
        plugged ? plugged->fetchPicture(request, mostPixels, std::move(done))
                : WebRequests::fetchPicture(request, mostPixels, std::move(done));
    }
};

/// A host with no window, speakers or files, which notes what the game asks of it. Its ad networks answer at once,
/// whenever the game settles them.
struct Outside : Links, Analytics, Mixer, Notifications {
    Preferences preferences;
    std::vector<std::string> openedLinks;
    /// As "event parameter value".
    std::vector<std::string> events;
    std::vector<std::string> startedClips;
    std::vector<Notification> scheduled;
    Reachable device;
    platform::LocalAds ads{catalog(), device, platform::LocalAds::Pace::Settled};
    PluggableWeb web;
    Services services{device, ads.stage, ads.first, ads.second, *this, web};

    Host host() { return {catalog(), preferences, *this, *this, *this, services}; }

    void open(const std::string& url) override { openedLinks.push_back(url); }
    void record(const std::string& event, const std::string& parameter, const std::string& value) override {
        events.push_back(event + " " + parameter + " " + value);
    }
    void start(VoiceId /*voice*/, const ClipInfo& clip, bool /*loop*/, float /*volume*/) override {
        startedClips.push_back(clip.name);
    }
    void cancelAll() override { scheduled.clear(); }
    void schedule(const Notification& notification) override { scheduled.push_back(notification); }
};

} // namespace support
