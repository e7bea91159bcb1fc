#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Replaces a file by writing aside, syncing and renaming, so that a kill or a power cut at any moment leaves the old
/// contents or the new. Makes the folder if need be. Returns whether it worked.
bool replaceFile(const std::filesystem::path& file, std::string_view contents);

} // namespace platform
