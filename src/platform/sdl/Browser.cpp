/*
 * Hands an address to the system through SDL and logs a warning on failure.
 */
#include "platform/Browser.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace platform {

void Browser::open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) engine::log::warning("{} can't be opened: {}", url, SDL_GetError());
}

} // namespace platform
