#pragma once

#include "engine/draw/DrawOrder.h"

namespace engine {

/// Draws a frame that lies under a veil, a translucent cover of plain colour over the whole view such as a fade
/// leaves, and that starts with an opaque picture that hides the view. Where nothing lies between the two, that
/// picture drawn translucent over the veil's colour shows the same as the veil blended over it, in one blended pass
/// in place of an opaque one and a blended one; the veil is blended only over the boxes of what lies between.
/// Returns false, having drawn nothing, for a frame that is not such.
bool drawVeiled(std::span<const PlacedVisual> shown, std::span<const Rect> covers,
                std::span<const std::size_t> coversAbove, const View& view, Renderer& renderer);

} // namespace engine
