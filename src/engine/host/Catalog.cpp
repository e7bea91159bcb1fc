#include "engine/host/Catalog.h"

#include <algorithm>

namespace engine {
namespace {

/// A bake may be stretched this much before its softness shows.
constexpr float kStretchUnseen = 1.05F;

} // namespace

const std::string& PictureInfo::fileFor(float screenScale) const {
    const auto bake = std::ranges::find_if(
        sparser, [screenScale](const SparserBake& b) { return b.scale * kStretchUnseen >= screenScale; });
    return bake == sparser.end() ? file : bake->file;
}

} // namespace engine
