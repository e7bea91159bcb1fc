#pragma once

#include "engine/host/Catalog.h"

#include <filesystem>

namespace platform {

/// Where the baked assets lie: share/sunny-hospital beside the program's own folder.
std::filesystem::path assetFolder();

/// Throws if the assets are not there.
engine::Catalog loadCatalog(const std::filesystem::path& folder = assetFolder());

/// The user's own folder for the game's saved files.
std::filesystem::path defaultDataFolder(const std::string& appId);

} // namespace platform
