#pragma once

#include "engine/core/View.h"
#include "engine/host/Catalog.h"
#include "platform/FrameCount.h"
#include "platform/sdl/DecodeBatch.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace platform {

/// The pictures that are loaded, by file, in the bake that suits the screen. A scene's pictures are decoded on
/// threads of their own and handed to the renderer a few in each frame; one that is drawn before its turn comes at
/// once.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer& renderer);

    /// Starts decoding the bakes of these pictures that suit that view, in the order in which a scene would load
    /// them.
    static std::unique_ptr<DecodeBatch> decodeFor(std::span<const engine::PictureInfo* const> pictures,
                                                  const engine::View& view);
    /// Takes pictures decoded before it was ready, for the first scene that asks for the same.
    void adopt(std::unique_ptr<DecodeBatch> early) { early_ = std::move(early); }

    /// Frees all others first, then starts decoding the new ones.
    void keepOnly(std::span<const engine::PictureInfo* const> pictures);
    /// Hands the renderer what has been decoded, up to a frame's share, after following the screen's size.
    void uploadSome();
    /// Loads the scene's pictures anew if a screen of so many pixels to the canvas unit needs other bakes of them.
    void fitTo(float screenScale);
    /// Loads the picture now if no scene asked for it in time.
    SDL_Texture* get(const engine::PictureInfo& picture);

    /// The one colour of a flat picture, loading it now if need be; nothing for any other picture.
    std::optional<SDL_Color> plainColour(const engine::PictureInfo& picture);

    int lateLoads() const { return lateLoads_; }
    PictureMemory memory() const;
    /// Pictures of the scene that are not loaded yet.
    std::size_t pending() const { return waiting_.size(); }

private:
    void upload(const std::string& file, const Surface& pixels);
    /// Returns how many pixels it had.
    int uploadWaiting(std::size_t index);

    void load(std::span<const engine::PictureInfo* const> pictures);

    SDL_Renderer& renderer_;
    float screenScale_ = 1;
    /// The pictures of the scene, as last asked for.
    std::vector<const engine::PictureInfo*> scene_;
    std::unordered_map<std::string, Texture> textures_;
    /// Of the pictures of a few texels, by file: the colour of their first, which is that of all of a flat one.
    std::unordered_map<std::string, SDL_Color> firstTexels_;
    std::unique_ptr<DecodeBatch> batch_;
    std::unique_ptr<DecodeBatch> early_;
    /// Batches of scenes that were left, still decoding the files at hand, which go once they are done.
    std::vector<std::unique_ptr<DecodeBatch>> abandoned_;
    /// The batch's files that are not loaded yet, by their place in it.
    std::unordered_map<std::string, std::size_t> waiting_;
    int lateLoads_ = 0;
};

} // namespace platform
