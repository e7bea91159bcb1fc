#pragma once

#include "engine/core/Math.h"
#include "scenes/SceneList.h"

#include <optional>
#include <string>

namespace app {

struct Options {
    std::optional<engine::Vec2> size;
    bool fullscreen = false;
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    bool verbose = false;
    bool offline = false;
    std::string feed;
    scenes::Variants variants;
    /// Where to go after the splash, if not to the main menu.
    std::string scene;
};

/// Returns nothing if only the help was asked for, and throws a one-line error for a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv);

/// Reads "720x1280".
engine::Vec2 parseSize(const std::string& text);

} // namespace app
