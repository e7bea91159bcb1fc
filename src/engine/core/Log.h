#pragma once

#include <fmt/core.h>
#include <string_view>

/// The log. Safe on any thread. Debug lines show with --verbose only.
namespace engine::log {

enum class Level { Debug, Warning, Error };

void setVerbose(bool verbose);
bool isVerbose();
void write(Level level, std::string_view line);
/// How many errors have been written; automatic play fails on any.
int errorCount();
int warningCount();

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
    if (isVerbose()) write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::log
