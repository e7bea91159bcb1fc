/*
 * Checks the two services that write to local files instead of a network: analytics as one JSON
 * object a line, and reminders as a single JSON document. Both tests call the service and then
 * read its file back from a folder that the fixture clears before and after. Analytics has an
 * order to keep, since events recorded before begin() are held and reach the file only then.
 */
#include "platform/services/AnalyticsFile.h"
#include "platform/services/NotificationFile.h"

#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class ServiceFiles : public testing::Test {
protected:
    ServiceFiles() { fs::remove_all(folder); }
    ~ServiceFiles() override { fs::remove_all(folder); }

    // Parsing throws on a broken line, so each use also proves that no line was cut in half.
    std::vector<nlohmann::json> lines(const std::string& name) const {
        std::vector<nlohmann::json> all;
        std::ifstream in(folder / name);
        for (std::string line; std::getline(in, line);) all.push_back(nlohmann::json::parse(line));
        return all;
    }

    // One of its own, since the tests run side by side in separate processes.
    fs::path folder = fs::temp_directory_path() / ("sunny-service-files-" + std::to_string(getpid()));
};

TEST_F(ServiceFiles, AnalyticsKeepsToItsSizeWithTheNewestWholeLines) {
    constexpr std::uintmax_t kLimit = 1000;
    platform::AnalyticsFile analytics(folder, kLimit);
    analytics.record("LevelProgression", "Started", "LevelsCharacter1");
    EXPECT_FALSE(fs::exists(folder / "analytics.jsonl")) << "held until the start";
    // The promise carries the thread's id out of the callback, and its future makes the test wait
    // for it. Equal ids would mean that the check ran on the caller's thread.
    std::promise<std::thread::id> checkedOn;
    analytics.checkDependencies([&](int status) {
        EXPECT_EQ(status, 0);
        checkedOn.set_value(std::this_thread::get_id());
    });
    EXPECT_NE(checkedOn.get_future().get(), std::this_thread::get_id());
    analytics.begin();

    // The event recorded before the start was held, not lost.
    EXPECT_EQ(lines("analytics.jsonl").size(), 1U);
    // The three texts of an event take at least 41 characters, so 60 events need over 2400 bytes
    // and can't all fit in 1000.
    for (int level = 1; level <= 60; ++level)
        analytics.record("LevelProgression", "Completed", "LevelsCharacter" + std::to_string(level));
    EXPECT_LE(fs::file_size(folder / "analytics.jsonl"), kLimit);
    const auto recorded = lines("analytics.jsonl");
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded.back()["Completed"], "LevelsCharacter60");
    EXPECT_EQ(recorded.back()["event"], "LevelProgression");
    // Room is made by dropping the oldest lines, so the first level's must be gone.
    EXPECT_NE(recorded.front()["Completed"], "LevelsCharacter1");
}

TEST_F(ServiceFiles, TheReminderFileHoldsOneChannelAndWhatIsScheduled) {
    platform::NotificationFile notifications(folder);
    const engine::NotificationChannel channel{.id = "channel_id", .name = "Default Channel", .importance = 4};
    notifications.registerChannel(channel);
    // Registering the same id again must not add a second channel.
    notifications.registerChannel(channel);
    notifications.schedule({.title = "old", .channel = "channel_id"});
    // Removes "old", so only the reminder scheduled next may remain.
    notifications.cancelAll();
    notifications.schedule(
        {.title = "New ER Case! \U0001F691", .channel = "channel_id", .repeatEvery = std::chrono::hours(24)});

    std::ifstream in(folder / "notifications.json");
    // The service is still alive here, so the file must be up to date after each call, not only
    // once it is destroyed.
    const auto json = nlohmann::json::parse(in);
    EXPECT_EQ(json["channels"].size(), 1U);
    ASSERT_EQ(json["scheduled"].size(), 1U);
    EXPECT_EQ(json["scheduled"][0]["title"], "New ER Case! \U0001F691");
    EXPECT_EQ(json["scheduled"][0]["repeatHours"], 24);
}

} // namespace
