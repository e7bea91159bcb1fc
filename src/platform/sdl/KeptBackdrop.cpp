#include "platform/sdl/KeptBackdrop.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace platform {

using engine::BackdropLayer;
using engine::BackdropUse;
using engine::Rect;

namespace {

/// As the pictures are kept, so that showing the copy fills pixels in a way that they have prepared.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGBA32;
/// The copy is worth its while only if no more than this share of the screen has to be drawn over it.
constexpr float kMostRedrawn = 0.25F;
/// Rows of the screen read back at a time.
constexpr int kBandRows = 64;

Rect united(const Rect& one, const Rect& other) { return {glm::min(one.min, other.min), glm::max(one.max, other.max)}; }

/// Where the layers differ, both as they were and as they are; nothing if they are the same, and no place at all if
/// they can't be told apart by place (other layers, or a text that changed).
std::optional<std::optional<Rect>> changes(std::span<const BackdropLayer> was, std::span<const BackdropLayer> is) {
    if (was.size() != is.size()) return std::nullopt;
    std::optional<Rect> changed;
    for (std::size_t i = 0; i < is.size(); ++i) {
        if (was[i].fingerprint == is[i].fingerprint) continue;
        if (!was[i].bounds || !is[i].bounds) return std::nullopt;
        const Rect both = united(*was[i].bounds, *is[i].bounds);
        changed = changed ? united(*changed, both) : both;
    }
    return changed;
}

bool small(const std::optional<std::optional<Rect>>& changed, const engine::View& view) {
    if (!changed) return false;
    if (!*changed) return true;
    const engine::Vec2 size = (*changed)->intersection(view.visible()).size();
    const engine::Vec2 screen = view.visible().size();
    return size.x * size.y <= kMostRedrawn * screen.x * screen.y;
}

bool sized(SDL_Texture* texture, int width, int height) {
    int w = 0;
    int h = 0;
    return texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height;
}

} // namespace

BackdropUse KeptBackdrop::use(std::span<const BackdropLayer> layers, const engine::View& view) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const std::vector<BackdropLayer> last = std::exchange(last_, {layers.begin(), layers.end()});
    if (sized(copy_.get(), width, height)) {
        if (const auto since = changes(kept_, layers); small(since, view)) return {BackdropUse::Shown, *since};
    }
    // Layers that move all over from frame to frame are drawn as they are: a copy of them would cost one more
    // screenful.
    if (small(changes(last, layers), view) && keep(layers)) return {BackdropUse::Keep};
    drop();
    last_.assign(layers.begin(), layers.end());
    return {BackdropUse::Draw};
}

bool KeptBackdrop::keep(std::span<const BackdropLayer> layers) {
    drawing_ = true;
    texts_.clear();
    kept_.assign(layers.begin(), layers.end());
    return true;
}

// The copy is read back from the screen rather than drawn into a texture of its own: the renderer without a graphics
// card prepares its ways of filling for each kind of target, which for a new one took a hundred milliseconds.
void KeptBackdrop::finish() {
    drawing_ = false;
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    if (!sized(copy_.get(), width, height)) {
        copy_.reset(SDL_CreateTexture(&renderer_, kFormat, SDL_TEXTUREACCESS_STATIC, width, height));
        if (copy_) SDL_SetTextureBlendMode(copy_.get(), SDL_BLENDMODE_NONE);
    }
    if (!copy_) return drop();
    // Read in bands, so that no second screenful is held even for a moment: it would count in the highest memory.
    const int pitch = width * static_cast<int>(sizeof(Uint32));
    std::vector<Uint32> band(static_cast<std::size_t>(width) * static_cast<std::size_t>(std::min(kBandRows, height)));
    for (int top = 0; top < height; top += kBandRows) {
        const SDL_Rect rows{0, top, width, std::min(kBandRows, height - top)};
        if (SDL_RenderReadPixels(&renderer_, &rows, kFormat, band.data(), pitch) != 0 ||
            SDL_UpdateTexture(copy_.get(), &rows, band.data(), pitch) != 0)
            return drop();
    }
}

void KeptBackdrop::drop() {
    copy_.reset();
    kept_.clear();
    last_.clear();
    texts_.clear();
}

void KeptBackdrop::holdsText(const TextKey& key) {
    if (drawing_) texts_.push_back(key);
}

} // namespace platform
