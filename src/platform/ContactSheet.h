#pragma once

#include <filesystem>
#include <span>

namespace platform {

/// Lays PNG pictures of one size side by side, shrunk, in one PNG.
void saveContactSheet(std::span<const std::filesystem::path> pictures, const std::filesystem::path& file);

} // namespace platform
