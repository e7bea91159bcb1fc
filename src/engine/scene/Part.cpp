/*
 * Recognises a child by how its name ends, and words a part for error messages.
 */
#include "engine/scene/Part.h"

#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

bool Part::fits(const Node& child) const {
    // Unused places among the four endings are empty and must be skipped, because every name ends
    // with an empty string.
    return std::ranges::any_of(
        endings, [&child](std::string_view ending) { return !ending.empty() && child.name().ends_with(ending); });
}

std::string Part::describe() const {
    std::string names;
    for (std::string_view ending : endings)
        if (!ending.empty()) names += fmt::format("{}…{}", names.empty() ? "" : " or ", ending);
    return fmt::format("'{}' (child number {}, named {})", label, index, names);
}

} // namespace engine
