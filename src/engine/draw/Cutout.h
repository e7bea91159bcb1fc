#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <span>

namespace engine {

/// What a piece of a cut rectangle is.
enum class Piece { Blended, Solid };

/// Cuts `whole` into bands of upright rectangles that leave out what lies under `covered`, and tell what lies
/// under `solid` (where it is not covered) from the rest. The pieces meet edge to edge and together fill the rest
/// of `whole` exactly once. Neighbours of the same kind in a band are joined.
void cutOut(const Rect& whole, std::span<const Rect> covered, std::span<const Rect> solid,
            const std::function<void(const Rect&, Piece)>& piece);

} // namespace engine
