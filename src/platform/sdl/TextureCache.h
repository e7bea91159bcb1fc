#pragma once

#include "engine/host/Catalog.h"
#include "platform/sdl/Sdl.h"

#include <span>
#include <unordered_map>

namespace platform {

/// The pictures that are loaded, by file.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer);

    /// Frees all others first, then decodes the new ones side by side.
    void keepOnly(std::span<const engine::PictureInfo* const> pictures);
    /// Loads the picture now if no scene asked for it in time.
    SDL_Texture* get(const engine::PictureInfo& picture);
    int lateLoads() const { return lateLoads_; }

private:
    void upload(const engine::PictureInfo& picture, const Surface& pixels);

    SDL_Renderer& renderer_;
    std::unordered_map<std::string, Texture> textures_;
    int lateLoads_ = 0;
};

} // namespace platform
