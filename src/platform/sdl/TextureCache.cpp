#include "platform/sdl/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/core/View.h"
#include "platform/sdl/Heap.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <unordered_set>

namespace platform {

using engine::PictureInfo;

namespace {

/// How many pixels are handed to the renderer in a frame, beyond those that it draws: two screens' worth.
constexpr int kUploadPixelsPerFrame = 2 * 720 * 1280;
/// As the driver keeps a texture.
constexpr int kBytesPerPixel = 4;
/// How far the decoding runs ahead of the uploads: two frames' worth, so that each frame finds its share ready.
constexpr std::size_t kDecodeAheadBytes = std::size_t{2} * kUploadPixelsPerFrame * kBytesPerPixel;

float screenScaleOf(SDL_Renderer& renderer) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer, &width, &height);
    return engine::View{.screenSize = {std::max(width, 1), std::max(height, 1)}}.pixelsPerUnit();
}

/// The files of these pictures at that scale, largest first, so that the small ones are done while the background
/// is; leaving out those that `skip` says are loaded.
std::vector<std::string> filesFor(std::span<const PictureInfo* const> pictures, float screenScale,
                                  const std::function<bool(const std::string&)>& skip) {
    std::unordered_set<std::string_view> seen;
    std::vector<const PictureInfo*> missing;
    for (const PictureInfo* picture : pictures) {
        const std::string& file = picture->fileFor(screenScale);
        if (seen.insert(file).second && !skip(file)) missing.push_back(picture);
    }
    std::ranges::stable_sort(missing, std::greater{},
                             [](const PictureInfo* p) { return p->bounds.size().x * p->bounds.size().y; });
    std::vector<std::string> files;
    files.reserve(missing.size());
    for (const PictureInfo* picture : missing) files.push_back(picture->fileFor(screenScale));
    return files;
}

} // namespace

// The heap's settings keep the pictures that it frees from staying in the heap; the window has made them already.
TextureCache::TextureCache(SDL_Renderer& renderer) : renderer_(renderer) { settleHeap(); }

std::unique_ptr<DecodeBatch> TextureCache::decodeFor(std::span<const PictureInfo* const> pictures,
                                                     const engine::View& view) {
    std::vector<std::string> files = filesFor(pictures, view.pixelsPerUnit(), [](const std::string&) { return false; });
    return files.empty() ? nullptr : std::make_unique<DecodeBatch>(std::move(files), kDecodeAheadBytes);
}

void TextureCache::keepOnly(std::span<const PictureInfo* const> pictures) {
    screenScale_ = screenScaleOf(renderer_);
    scene_.assign(pictures.begin(), pictures.end());
    load(scene_);
}

void TextureCache::fitTo(float screenScale) {
    if (screenScale == screenScale_) return;
    const bool otherBakes = std::ranges::any_of(scene_, [&](const PictureInfo* picture) {
        return &picture->fileFor(screenScale) != &picture->fileFor(screenScale_);
    });
    screenScale_ = screenScale;
    if (otherBakes) load(scene_);
}

void TextureCache::load(std::span<const PictureInfo* const> pictures) {
    // What was not loaded yet is dropped with the bakes that are no longer wanted. A picture that is being decoded
    // is left to finish on its thread, rather than hold up the first frame of what comes next.
    waiting_.clear();
    if (batch_) batch_->abandon(), abandoned_.push_back(std::move(batch_));

    std::unordered_set<std::string_view> wanted;
    for (const PictureInfo* picture : pictures) wanted.insert(picture->fileFor(screenScale_));
    std::erase_if(textures_, [&wanted](const auto& entry) { return !wanted.contains(entry.first); });
    std::erase_if(firstTexels_, [&wanted](const auto& entry) { return !wanted.contains(entry.first); });
    std::vector<std::string> files =
        filesFor(pictures, screenScale_, [this](const std::string& file) { return textures_.contains(file); });
    for (std::size_t i = 0; i < files.size(); ++i) waiting_[files[i]] = i;
    // Decoded while the window opened, if the window came out as expected.
    if (std::unique_ptr<DecodeBatch> early = std::move(early_); early && early->files() == files)
        batch_ = std::move(early);
    else if (!files.empty())
        batch_ = std::make_unique<DecodeBatch>(std::move(files), kDecodeAheadBytes);
    // What the last scene's pictures and their decoding left free in the heap goes back to the system, while the new
    // ones decode: the first frame of a scene waits for its largest picture, not for this.
    malloc_trim(0);
}

void TextureCache::uploadSome() {
    std::erase_if(abandoned_, [](const std::unique_ptr<DecodeBatch>& batch) { return batch->idle(); });
    fitTo(screenScaleOf(renderer_));
    int uploaded = 0;
    for (std::size_t index = 0; batch_ && index < batch_->files().size() && uploaded < kUploadPixelsPerFrame; ++index)
        if (waiting_.contains(batch_->files()[index]) && batch_->isDecoded(index)) uploaded += uploadWaiting(index);
}

SDL_Texture* TextureCache::get(const PictureInfo& picture) {
    const std::string& file = picture.fileFor(screenScale_);
    if (const auto loaded = textures_.find(file); loaded != textures_.end()) return loaded->second.get();
    if (const auto waiting = waiting_.find(file); waiting != waiting_.end()) {
        uploadWaiting(waiting->second);
    } else {
        ++lateLoads_;
        engine::log::debug("the picture '{}' was not loaded with its scene", picture.name);
        upload(file, Surface(IMG_Load(file.c_str())));
    }
    return textures_[file].get();
}

std::optional<SDL_Color> TextureCache::plainColour(const PictureInfo& picture) {
    if (!picture.flat) return std::nullopt;
    get(picture);
    const auto texel = firstTexels_.find(picture.fileFor(screenScale_));
    return texel == firstTexels_.end() ? std::nullopt : std::optional(texel->second);
}

int TextureCache::uploadWaiting(std::size_t index) {
    const std::string file = batch_->files()[index];
    const Surface pixels = batch_->take(index);
    upload(file, pixels);
    waiting_.erase(file);
    if (waiting_.empty()) batch_.reset();
    return pixels->w * pixels->h;
}

PictureMemory TextureCache::memory() const {
    PictureMemory memory;
    for (const auto& [file, texture] : textures_) {
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
        memory.textures += static_cast<double>(width) * height * kBytesPerPixel;
    }
    for (const DecodeBatch* batch : {batch_.get(), early_.get()})
        if (batch) memory.decoded += static_cast<double>(batch->decodedBytes());
    return memory;
}

void TextureCache::upload(const std::string& file, const Surface& pixels) {
    if (!pixels) throw std::runtime_error("the game's assets are damaged: " + file + " can't be read");
    Texture texture(SDL_CreateTextureFromSurface(&renderer_, pixels.get()));
    if (!texture) throwSdlError("the picture " + file + " can't be shown");
    textures_[file] = std::move(texture);
    // A flat picture is baked as a few texels.
    constexpr int kFewTexels = 64;
    if (pixels->w * pixels->h <= kFewTexels && SDL_LockSurface(pixels.get()) == 0) {
        Uint32 first = 0;
        std::memcpy(&first, pixels->pixels, std::min<std::size_t>(sizeof first, pixels->format->BytesPerPixel));
        SDL_UnlockSurface(pixels.get());
        SDL_Color colour{};
        SDL_GetRGBA(first, pixels->format, &colour.r, &colour.g, &colour.b, &colour.a);
        firstTexels_[file] = colour;
    }
}

} // namespace platform
