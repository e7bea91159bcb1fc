#pragma once

#include "engine/core/View.h"
#include "engine/host/Renderer.h"
#include "platform/sdl/Sdl.h"
#include "platform/sdl/TextSetting.h"

#include <optional>
#include <vector>

namespace platform {

/// A drawn copy of what lies under a backdrop, taken once it holds nearly still, and held only while a backdrop is
/// up: it costs a screenful of texture. Where its layers have moved since, they are drawn again over it.
class KeptBackdrop {
public:
    explicit KeptBackdrop(SDL_Renderer& renderer) : renderer_(renderer) {}

    /// Chooses what the frame does with the layers. At `Keep`, what the frame draws up to `finish` is copied then.
    engine::BackdropUse use(std::span<const engine::BackdropLayer> layers, const engine::View& view);
    void finish();
    void drop();

    /// While the copy is being drawn: a text that it holds, which is still in use while the copy is shown.
    void holdsText(const TextKey& key);
    const std::vector<TextKey>& texts() const { return texts_; }
    SDL_Texture* copy() const { return copy_.get(); }

private:
    bool keep(std::span<const engine::BackdropLayer> layers);

    SDL_Renderer& renderer_;
    Texture copy_;
    /// The layers as the copy holds them, and as the last frame drew them.
    std::vector<engine::BackdropLayer> kept_;
    std::vector<engine::BackdropLayer> last_;
    bool drawing_ = false;
    std::vector<TextKey> texts_;
};

} // namespace platform
