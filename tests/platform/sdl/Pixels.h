#pragma once

#include <SDL.h>
#include <cstddef>

namespace platform {

/// A pixel of a surface of 32 bits a pixel, as it lies in memory.
inline Uint32 pixelAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const Uint32*>(surface.pixels)[std::ptrdiff_t{y} * surface.pitch / 4 + x];
}

} // namespace platform
