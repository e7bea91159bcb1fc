/*
 * Writes lines to standard error through one shared logger and counts the warnings and errors. The
 * flag and counters are atomic, so threads can use them without a lock.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

std::atomic<bool> verboseLog = false;
std::atomic<int> errors = 0;
std::atomic<int> warnings = 0;

spdlog::logger& logger() {
    // A local static is built once, on first use, even if several threads arrive together.
    static const auto instance = [] {
        auto made = spdlog::stderr_logger_mt("game");
        made->set_pattern("[%l] %v");
        // The logger lets debug lines through, because the debug() template has already checked
        // the verbose flag.
        made->set_level(spdlog::level::debug);
        return made;
    }();
    return *instance;
}

} // namespace

void setVerbose(bool verbose) { verboseLog = verbose; }
bool isVerbose() { return verboseLog; }
int errorCount() { return errors; }
int warningCount() { return warnings; }

void write(Level level, std::string_view line) {
    switch (level) {
    case Level::Debug: logger().debug(line); break;
    case Level::Warning:
        ++warnings;
        logger().warn(line);
        break;
    case Level::Error:
        ++errors;
        logger().error(line);
        break;
    }
}

} // namespace engine::log
