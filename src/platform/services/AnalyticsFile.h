#pragma once

#include "engine/host/Analytics.h"

#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Appends the analytics events, one JSON object a line, to analytics.jsonl in the data folder. Past its size limit
/// the oldest half goes. Events that come before the start are held, a few of them, until it.
class AnalyticsFile final : public engine::Analytics {
public:
    static constexpr std::uintmax_t kMostBytes = 256 << 10;

    explicit AnalyticsFile(const std::filesystem::path& folder, std::uintmax_t mostBytes = kMostBytes);
    ~AnalyticsFile() override;

    void record(const std::string& event, const std::string& parameter, const std::string& value) override;
    void checkDependencies(std::function<void(int status)> done) override;
    void begin() override;

private:
    void append(const std::string& line);
    void trim();

    std::filesystem::path file_;
    std::uintmax_t mostBytes_;
    std::mutex mutex_;
    bool begun_ = false;
    std::vector<std::string> early_;
    std::jthread check_;
};

} // namespace platform
