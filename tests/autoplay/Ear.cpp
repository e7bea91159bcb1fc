#include "autoplay/Ear.h"

#include <fmt/format.h>
#include <stdexcept>

namespace autoplay {
namespace {

/// Even a toddler's fastest taps leave frames between two starts; a clip that starts on this many frames in a row
/// is being restarted by the frame.
constexpr int kBuzzFrames = 4;
/// Longer than the slowest player takes over the steps of one loop (the lab's bubbling rack spans several).
constexpr double kLongestLoopSeconds = 90;

} // namespace

void Ear::listen(const engine::Audio& audio, double now) {
    std::set<engine::VoiceId> sounding;
    std::set<std::string> started;
    int tunes = 0;
    for (const engine::Audio::Voice& voice : audio.voices()) {
        sounding.insert(voice.id);
        if (!heard_.contains(voice.id)) started.insert(voice.clip->name);
        if (voice.clip->isTune && !voice.paused) ++tunes;
        if (!voice.loop || voice.clip->isTune || voice.paused) continue;
        if (now - loopSince_.try_emplace(voice.id, now).first->second > kLongestLoopSeconds)
            throw std::runtime_error(fmt::format("{} has looped for over {} s", voice.clip->name, kLongestLoopSeconds));
    }
    std::erase_if(loopSince_, [&](const auto& entry) { return !sounding.contains(entry.first); });
    if (tunes > 1) throw std::runtime_error(fmt::format("{} tunes play at once", tunes));
    for (auto entry = startedInARow_.begin(); entry != startedInARow_.end();)
        entry = started.contains(entry->first) ? std::next(entry) : startedInARow_.erase(entry);
    for (const std::string& clip : started)
        if (++startedInARow_[clip] >= kBuzzFrames)
            throw std::runtime_error(fmt::format("{} is started again on every frame", clip));
    heard_ = std::move(sounding);
}

} // namespace autoplay
