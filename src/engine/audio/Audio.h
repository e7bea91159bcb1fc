#pragma once

#include "engine/host/Mixer.h"

namespace engine {

/// What is sounding. It counts the time itself, so scripts get the same answers with or without an audio device.
/// The verbose log has a line for every start and stop, with that time, so that a recording of the mix can be
/// matched to what the game asked for.
class Audio {
public:
    struct Voice {
        VoiceId id;
        const ClipInfo* clip;
        bool loop;
        float secondsLeft;
        bool paused = false;
    };

    explicit Audio(Mixer& mixer) : mixer_(mixer) {}

    /// Starting a tune stops the one that was playing.
    VoiceId start(const ClipInfo& clip, bool loop, float volume);
    void stop(VoiceId id);
    void setPaused(VoiceId id, bool paused);
    const Voice* find(VoiceId id) const;
    const std::vector<Voice>& voices() const { return voices_; }

    void advance(Seconds frameTime);
    void setSuspended(bool suspended);
    void stopLoopingEffects();
    void stopAll();

private:
    template <class Test>
    void stopIf(Test test);

    Mixer& mixer_;
    std::vector<Voice> voices_;
    VoiceId lastId_ = 0;
    /// Seconds of sound since the world began.
    double now_ = 0;
};

} // namespace engine
