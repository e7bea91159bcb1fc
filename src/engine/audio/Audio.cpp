/*
 * Keeps a list of the voices that are sounding and passes each change on to the mixer. How long a
 * voice lasts is counted down here from the clip's length and not asked of the mixer. The ways of
 * stopping sounds all go through stopIf(), which removes the voice and silences the mixer
 * together.
 */
#include "engine/audio/Audio.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

template <class Test>
void Audio::stopIf(Test test) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!test(voice)) return false;
        log::debug("sound {} stops at {:.3f} s", voice.clip->name, now_);
        mixer_.stop(voice.id);
        return true;
    });
}

VoiceId Audio::start(const ClipInfo& clip, bool loop, float volume) {
    // Done before the new voice is added, or a tune would stop itself.
    if (clip.isTune) stopIf([](const Voice& voice) { return voice.clip->isTune; });
    log::debug("sound {} starts at {:.3f} s{}{}", clip.name, now_, loop ? " looping" : "", clip.isTune ? " tune" : "");
    // Ids start at 1, so the 0 of a source that hasn't played yet matches no voice.
    voices_.push_back({++lastId_, &clip, loop, clip.seconds});
    mixer_.start(lastId_, clip, loop, volume);
    return lastId_;
}

void Audio::stop(VoiceId id) {
    stopIf([id](const Voice& voice) { return voice.id == id; });
}

void Audio::setPaused(VoiceId id, bool paused) {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    if (voice == voices_.end() || voice->paused == paused) return;
    voice->paused = paused;
    log::debug("sound {} {} at {:.3f} s", voice->clip->name, paused ? "pauses" : "resumes", now_);
    mixer_.setPaused(id, paused);
}

// The pointer leads into the vector, so it holds only until a voice is added or removed.
const Audio::Voice* Audio::find(VoiceId id) const {
    const auto voice = std::ranges::find(voices_, id, &Voice::id);
    return voice == voices_.end() ? nullptr : &*voice;
}

void Audio::advance(Seconds frameTime) {
    now_ += frameTime.count();
    for (Voice& voice : voices_)
        if (!voice.loop && !voice.paused) voice.secondsLeft -= frameTime.count();
    // The mixer isn't told, as the clip has run out by itself. A clip of 0.5 s leaves after about
    // 30 steps of 1/60 s; looping and paused voices don't count down.
    std::erase_if(voices_, [](const Voice& voice) { return voice.secondsLeft <= 0; });
}

void Audio::setSuspended(bool suspended) {
    // A voice that was paused on its own is skipped, so it stays paused when the others resume.
    for (const Voice& voice : voices_)
        if (!voice.paused) mixer_.setPaused(voice.id, suspended);
}

void Audio::stopLoopingEffects() {
    stopIf([](const Voice& voice) { return voice.loop && !voice.clip->isTune; });
}

void Audio::stopAll() {
    stopIf([](const Voice&) { return true; });
}

} // namespace engine
