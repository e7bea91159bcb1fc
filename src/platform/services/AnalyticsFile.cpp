/*
 * Turns each event into a finished line, then under one mutex either queues it or appends it,
 * depending on whether begin() has run. begin() holds that mutex while it writes the queue out, so
 * the early lines come first. append() opens the file anew for each line and calls trim()
 * beforehand when the line would pass the limit.
 */
#include "platform/services/AnalyticsFile.h"

#include "engine/core/Log.h"
#include "platform/files/SafeWrite.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The status of a check that failed because the folder can't be written.
constexpr int kNoFolder = 1;
// Once this many are held, later events are dropped, not the oldest.
constexpr std::size_t kMostEarlyEvents = 100;

} // namespace

AnalyticsFile::AnalyticsFile(const fs::path& folder, std::uintmax_t mostBytes)
    : file_(folder / "analytics.jsonl"), mostBytes_(mostBytes) {}

// check_ is declared last, so its thread is joined before file_, which that thread reads, is
// destroyed.
AnalyticsFile::~AnalyticsFile() = default;

void AnalyticsFile::checkDependencies(std::function<void(int status)> done) {
    check_ = std::jthread([this, done = std::move(done)] {
        std::error_code error;
        fs::create_directories(file_.parent_path(), error);
        done(error ? kNoFolder : 0);
    });
}

void AnalyticsFile::begin() {
    const std::scoped_lock lock(mutex_);
    begun_ = true;
    for (const std::string& line : std::exchange(early_, {})) append(line);
}

void AnalyticsFile::record(const std::string& event, const std::string& parameter, const std::string& value) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string line =
        nlohmann::json{{"time", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
                       {"event", event},
                       {parameter, value}}
            .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
        '\n';
    const std::scoped_lock lock(mutex_);
    if (begun_)
        append(line);
    else if (early_.size() < kMostEarlyEvents)
        early_.push_back(line);
}

void AnalyticsFile::append(const std::string& line) {
    std::error_code error;
    // With no file yet, file_size() returns the largest number and sets error. The sum then wraps
    // (plus 80 gives 79), and !error rules out a trim.
    if (fs::file_size(file_, error) + line.size() > mostBytes_ && !error) trim();
    std::ofstream out(file_, std::ios::app);
    if (!(out << line)) engine::log::warning("{} can't be written", file_.string());
}

void AnalyticsFile::trim() {
    std::ostringstream text;
    text << std::ifstream(file_).rdbuf();
    const std::string all = text.str();
    // Keeps whole lines, the newest, in half the room.
    const std::size_t keep = mostBytes_ / 2;
    std::size_t start = 0;
    if (all.size() > keep) {
        // With a limit of 1000, a file of 990 bytes is searched from byte 490, and what follows
        // the first newline found is kept.
        const std::size_t cut = all.find('\n', all.size() - keep);
        start = cut == std::string::npos ? all.size() : cut + 1;
    }
    replaceFile(file_, std::string_view(all).substr(start));
}

} // namespace platform
