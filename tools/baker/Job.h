#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

/// One source file to bake.
struct Job {
    fs::path assets;
    /// Relative to `assets`.
    fs::path source;
    fs::path output;
    fs::path soundFont;
    /// Every file that was read, for the build to watch.
    std::vector<fs::path> inputs;

    /// What the names of its assets start with: "ui/buttons" for art/ui/buttons.svg.
    std::string prefix() const { return source.lexically_relative(*source.begin()).replace_extension().string(); }
};

} // namespace baker
