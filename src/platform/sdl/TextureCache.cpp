#include "platform/sdl/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL_image.h>
#include <algorithm>
#include <atomic>
#include <malloc.h>
#include <thread>
#include <unordered_set>

namespace platform {

using engine::PictureInfo;

namespace {

/// Pixels this large are given back to the system as soon as they are freed.
constexpr int kOwnMappingBytes = 1 << 20;

Surface decode(const PictureInfo& picture) { return Surface(IMG_Load(picture.file.c_str())); }

std::vector<Surface> decodeAll(const std::vector<const PictureInfo*>& pictures) {
    std::vector<Surface> decoded(pictures.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(
        std::min<std::size_t>(pictures.size(), std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers)
        worker = std::jthread([&] {
            for (std::size_t i = next++; i < pictures.size(); i = next++) decoded[i] = decode(*pictures[i]);
        });
    workers.clear();
    return decoded;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {
    // Each scene frees the pictures of the last and decodes its own, some of them megabytes each. Left to itself the
    // allocator raises the size that it maps on its own to that of the largest block freed so far, after which
    // pictures come from the heap and what a scene frees is seldom given back, so that memory grows from scene to
    // scene. A fixed size keeps them out of the heap.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

void TextureCache::keepOnly(std::span<const PictureInfo* const> pictures) {
    std::unordered_set<std::string_view> wanted;
    std::vector<const PictureInfo*> missing;
    for (const PictureInfo* picture : pictures) {
        wanted.insert(picture->file);
        if (!textures_.contains(picture->file)) missing.push_back(picture);
    }
    std::erase_if(textures_, [&wanted](const auto& entry) { return !wanted.contains(entry.first); });

    // Largest first, so that the small ones are done while the background is.
    std::ranges::sort(missing, std::greater{},
                      [](const PictureInfo* p) { return p->bounds.size().x * p->bounds.size().y; });
    std::vector<Surface> decoded = decodeAll(missing);
    for (std::size_t i = 0; i < missing.size(); ++i) upload(*missing[i], Surface(std::move(decoded[i])));
}

SDL_Texture* TextureCache::get(const PictureInfo& picture) {
    if (!textures_.contains(picture.file)) {
        ++lateLoads_;
        engine::log::debug("the picture '{}' was not loaded with its scene", picture.name);
        upload(picture, decode(picture));
    }
    return textures_[picture.file].get();
}

void TextureCache::upload(const PictureInfo& picture, const Surface& pixels) {
    if (!pixels) throw std::runtime_error("the game's assets are damaged: " + picture.file + " can't be read");
    Texture texture(SDL_CreateTextureFromSurface(&renderer_, pixels.get()));
    if (!texture) throwSdlError("the picture '" + picture.name + "' can't be shown");
    textures_[picture.file] = std::move(texture);
}

} // namespace platform
