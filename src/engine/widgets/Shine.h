#pragma once

#include "engine/draw/Visual.h"

namespace engine {

/// A slanted band of light over its node's image. Add it after the image.
class Shine : public Visual {
public:
    /// From 0 (just off the left) to 1 (just off the right).
    float location = 0;
    /// Half the band's width, as a share of the image's.
    float halfWidth = 0.16F;

    void draw(Renderer& renderer, const Affine& toCanvas) const override;
    std::optional<Rect> drawnBox(Renderer& renderer, const Affine& toCanvas) const override;
};

} // namespace engine
