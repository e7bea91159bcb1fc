#pragma once

#include "Job.h"

#include <nlohmann/json.hpp>

namespace baker {

/// Writes a PNG for every symbol of a sheet, and returns their entries for the catalog.
nlohmann::json bakeSheet(Job& job);

} // namespace baker
