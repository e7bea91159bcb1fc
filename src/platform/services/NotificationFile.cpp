/*
 * Holds channels and reminders in memory and writes both lists out whole after each change. The
 * file is never read back here, so a new object starts empty and its first change replaces what
 * was there. No lock guards the lists, so calls must not overlap.
 */
#include "platform/services/NotificationFile.h"

#include "engine/core/Log.h"
#include "platform/files/SafeWrite.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Gives local time with no zone, such as 2024-05-01T18:30:00: 19 characters, which fit the buffer
// with their final zero.
std::string localTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S", &parts);
    return text.data();
}

} // namespace

// The channels stay registered.
void NotificationFile::cancelAll() {
    scheduled_.clear();
    save();
}

void NotificationFile::registerChannel(const engine::NotificationChannel& channel) {
    // The first channel with an id wins; a later one with another name changes nothing.
    if (std::ranges::any_of(channels_, [&](const auto& known) { return known.id == channel.id; })) return;
    channels_.push_back(channel);
    save();
}

void NotificationFile::schedule(const engine::Notification& notification) {
    scheduled_.push_back(notification);
    save();
}

void NotificationFile::save() const {
    // Starting from arrays makes an empty list come out as [] and not as null.
    nlohmann::json json{{"channels", nlohmann::json::array()}, {"scheduled", nlohmann::json::array()}};
    for (const auto& channel : channels_)
        json["channels"].push_back({{"id", channel.id},
                                    {"name", channel.name},
                                    {"description", channel.description},
                                    {"importance", channel.importance}});
    for (const auto& each : scheduled_)
        json["scheduled"].push_back({{"title", each.title},
                                     {"text", each.text},
                                     {"smallIcon", each.smallIcon},
                                     {"largeIcon", each.largeIcon},
                                     {"channel", each.channel},
                                     {"fireAt", localTime(each.fireAt)},
                                     {"repeatHours", each.repeatEvery.count()}});
    // After a failed write the lists still hold everything, so the next change writes it all
    // again.
    if (!replaceFile(file_, json.dump(2))) engine::log::warning("{} can't be written", file_.string());
}

} // namespace platform
