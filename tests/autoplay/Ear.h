#pragma once

#include "engine/audio/Audio.h"

#include <map>
#include <set>
#include <string>

namespace autoplay {

/// Listens to what the game is sounding after every frame, and throws on what a player would hear as a fault: a
/// clip started again on frame after frame (a buzz), two tunes at once, or a looping effect left running long after
/// any step could need it. (Loops of a scene end with it: the engine stops them at every scene change.)
class Ear {
public:
    /// `now`: the game's time.
    void listen(const engine::Audio& audio, double now);

private:
    std::set<engine::VoiceId> heard_;
    /// When every looping effect was first heard.
    std::map<engine::VoiceId, double> loopSince_;
    /// For every clip, on how many frames in a row it was started.
    std::map<std::string, int> startedInARow_;
};

} // namespace autoplay
