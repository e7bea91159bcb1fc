#pragma once

#include "app/Game.h"
#include "game/Prelude.h"

namespace support {

using namespace game;

/// The baked assets' catalog, read once.
const Catalog& catalog();

/// A host with no window, speakers or files, which notes what the game asks of it.
struct Outside : Links, Analytics, Mixer {
    Preferences preferences;
    std::vector<std::string> openedLinks;
    /// As "event parameter value".
    std::vector<std::string> events;
    std::vector<std::string> startedClips;

    Host host() { return {catalog(), preferences, *this, *this, *this}; }

    void open(const std::string& url) override { openedLinks.push_back(url); }
    void record(const std::string& event, const std::string& parameter, const std::string& value) override {
        events.push_back(event + " " + parameter + " " + value);
    }
    void start(VoiceId /*voice*/, const ClipInfo& clip, bool /*loop*/, float /*volume*/) override {
        startedClips.push_back(clip.name);
    }
};

} // namespace support
