/*
 * Plays the engine's sounds through SDL_mixer, or leaves the game running without sound where no
 * device opens. A clip is first sorted by whether it is a tune: a tune replaces the one before it,
 * while an effect takes a free channel. Stopping and pausing later find the sound by the voice it
 * was started with, which is noted beside the tune or in the channel's slot. Effects are loaded
 * ahead for a scene, or else when first started.
 */
#include "platform/Speakers.h"

#include "engine/core/Log.h"
#include "platform/sdl/Sdl.h"

#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <unordered_map>

namespace platform {

using engine::ClipInfo;
using engine::VoiceId;

namespace {

constexpr int kSampleRate = 44100;
// At 44100 samples a second, one buffer lasts about 23 ms.
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
/// Cutting a sound dead would click.
constexpr int kStopMilliseconds = 60;

/// Effects are held in memory and share the channels; the one tune is streamed.
class SdlMixer final : public engine::Mixer {
public:
    SdlMixer() {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) != 0)
            throwSdlError("there is no audio device");
        Mix_AllocateChannels(kChannels);
    }
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    ~SdlMixer() override {
        // Everything is halted and freed here rather than by the members' own destructors, which
        // run only after the device is closed.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        effects_.clear();
        tune_.reset();
        Mix_CloseAudio();
    }

    void prepare(std::span<const ClipInfo* const> clips) override {
        // Clips are told apart by address, so one that stays in the list keeps its loaded sound.
        std::erase_if(effects_,
                      [clips](const auto& entry) { return std::ranges::find(clips, entry.first) == clips.end(); });
        for (const ClipInfo* clip : clips)
            if (!clip->isTune) effect(*clip);
    }

    void start(VoiceId voice, const ClipInfo& clip, bool loop, float volume) override {
        const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
        if (clip.isTune) {
            // Freeing music that is still fading out would wait for the fade to end, so it is
            // halted first.
            Mix_HaltMusic();
            tune_.reset(Mix_LoadMUS(clip.file.c_str()));
            tuneVoice_ = voice;
            Mix_VolumeMusic(level);
            if (tune_) Mix_PlayMusic(tune_.get(), loop ? -1 : 0);
            return;
        }
        const int channel = Mix_GroupAvailable(-1);
        // With all 24 channels busy, the new effect is dropped and no playing one is cut short.
        if (channel < 0 || !effect(clip)) return;
        Mix_Volume(channel, level);
        Mix_PlayChannel(channel, effect(clip), loop ? -1 : 0);
        voices_.at(static_cast<std::size_t>(channel)) = voice;
    }

    void stop(VoiceId voice) override {
        // A fade does not advance while paused, so a paused sound is halted outright.
        if (voice == tuneVoice_) Mix_PausedMusic() ? Mix_HaltMusic() : Mix_FadeOutMusic(kStopMilliseconds);
        if (const int channel = channelOf(voice); channel >= 0)
            Mix_Paused(channel) ? Mix_HaltChannel(channel) : Mix_FadeOutChannel(channel, kStopMilliseconds);
    }

    void setPaused(VoiceId voice, bool paused) override {
        if (voice == tuneVoice_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        if (const int channel = channelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
    }

private:
    Mix_Chunk* effect(const ClipInfo& clip) {
        // A failed load leaves an empty entry, so the file is neither tried nor reported again
        // until the entry is dropped.
        auto [entry, isNew] = effects_.try_emplace(&clip);
        if (isNew) entry->second.reset(Mix_LoadWAV(clip.file.c_str()));
        if (isNew && !entry->second) engine::log::error("{} can't be read", clip.file);
        return entry->second.get();
    }

    int channelOf(VoiceId voice) const {
        const auto* const found = std::ranges::find(voices_, voice);
        return found == voices_.end() ? -1 : static_cast<int>(found - voices_.begin());
    }

    // Declared first, so that it starts before the constructor opens the device and quits after
    // the destructor closes it.
    Subsystem audio_{SDL_INIT_AUDIO, "there is no audio device"};
    std::unordered_map<const ClipInfo*, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    // Indexed by channel; a finished effect's voice stays until its channel is used again.
    std::array<VoiceId, kChannels> voices_{};
    Owned<Mix_Music, Mix_FreeMusic> tune_;
    VoiceId tuneVoice_ = 0;
};

} // namespace

std::unique_ptr<engine::Mixer> openSpeakers() {
    try {
        return std::make_unique<SdlMixer>();
    } catch (const std::runtime_error& error) {
        engine::log::warning("playing without sound; {}", error.what());
        return std::make_unique<engine::Mixer>();
    }
}

} // namespace platform
