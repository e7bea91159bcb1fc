/*
 * Plays a node's clips through the world's Audio and remembers just the id of the latest main
 * voice. That id may outlive its voice, which does no harm because Audio ignores ids it no longer
 * lists.
 */
#include "engine/audio/AudioSource.h"

#include "engine/World.h"

namespace engine {

Clip::Clip(std::string_view name) : info_(world().host.catalog.clips.get(name)) {}

const ClipInfo& Clip::info() const {
    if (!info_) throw SceneError("a sound was played that has no clip");
    return *info_;
}

void AudioSource::play() {
    stop();
    voice_ = world().audio.start(clip.info(), loop, volume);
}

void AudioSource::keepPlaying() {
    if (world().audio.find(voice_))
        world().audio.setPaused(voice_, false);
    else
        play();
}

void AudioSource::pause() { world().audio.setPaused(voice_, true); }

void AudioSource::stop() { world().audio.stop(voice_); }

bool AudioSource::isPlaying() const {
    const Audio::Voice* voice = world().audio.find(voice_);
    return voice && !voice->paused;
}

// The new id is dropped, so pause() and stop() don't reach a one-shot.
void AudioSource::playOneShot(const Clip& sound) const { world().audio.start(sound.info(), false, volume); }

void AudioSource::onEnable() {
    if (playOnEnable) play();
}

} // namespace engine
