#pragma once

#include "Job.h"

#include <nlohmann/json.hpp>

namespace baker {

/// Each writes WAV files and returns their entries for the catalog. assets/README.md describes the sources.
nlohmann::json bakeRecipes(Job& job);
nlohmann::json bakeTune(Job& job);

} // namespace baker
