#pragma once

#include "engine/host/Renderer.h"
#include "platform/FrameCount.h"
#include "platform/sdl/KeptBackdrop.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/TextureCache.h"

namespace platform {

class SdlRenderer final : public engine::Renderer {
public:
    SdlRenderer(SDL_Renderer& renderer, const std::string& fontFile)
        : renderer_(renderer), textures_(renderer), texts_(renderer, fontFile), backdrop_(renderer) {}

    void prepare(std::span<const engine::PictureInfo* const> pictures) override { textures_.keepOnly(pictures); }
    /// Pictures of the first scene, decoded before the renderer was ready.
    void adopt(std::unique_ptr<DecodeBatch> early) { textures_.adopt(std::move(early)); }
    void begin(const engine::View& view) override;
    void setClip(const engine::Rect& canvasRect) override;
    void fillView(const engine::Rect& visible, engine::Colour colour) override;
    void drawTriangles(const engine::PictureInfo* picture, std::span<const engine::Vertex> vertices,
                       engine::Blend blend) override;
    void drawText(const std::string& text, const engine::TextStyle& style, engine::Colour colour,
                  const engine::Affine& toCanvas) override;
    std::optional<engine::Rect> textBox(const std::string& text, const engine::TextStyle& style) override;
    void expectText(const std::string& text, const engine::TextStyle& style) override {
        texts_.expect(keyOf(text, style));
    }
    engine::BackdropUse useBackdrop(std::span<const engine::BackdropLayer> layers) override;
    void backdropDrawn() override;
    void dropBackdrop() override { backdrop_.drop(); }

    int lateLoads() const { return textures_.lateLoads(); }
    SDL_Texture* textureOf(const engine::PictureInfo& picture) { return textures_.get(picture); }
    PictureMemory pictureMemory() const { return textures_.memory(); }
    /// Of the frame drawn last.
    const FrameCount& frameCount() const { return counted_; }

private:
    /// Fills a few pixels in the next of the ways that frames fill them, which a renderer without a graphics card
    /// prepares on first use, and which would hold the frame that first needs it; false once all are prepared.
    bool warmUpOneWay();
    /// How the text is set for the view of this frame.
    TextKey keyOf(const std::string& text, const engine::TextStyle& style) const;
    /// Triangles of a picture of one colour.
    void drawPlain(SDL_Color colour, std::span<const engine::Vertex> vertices, engine::Blend blend);
    void submit(SDL_Texture* texture, std::span<const engine::Vertex> vertices, bool blended = true, bool flat = false);
    void count(std::span<const SDL_Vertex> vertices, bool blended);
    /// Over the whole screen but where it will be drawn again, opaque.
    void showBackdrop(const std::optional<engine::Rect>& redraw);

    SDL_Renderer& renderer_;
    TextureCache textures_;
    TextCache texts_;
    KeptBackdrop backdrop_;
    engine::View view_;
    std::vector<SDL_Vertex> buffer_;
    std::vector<engine::Vertex> tinted_;
    FrameCount counted_;
    /// What the last draw was made with, to count the switches.
    struct DrawState {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        SDL_ScaleMode sampling = SDL_ScaleModeNearest;
        bool operator==(const DrawState&) const = default;
    };
    DrawState lastDraw_;
    /// In pixels, for the count.
    SDL_Rect clip_{};
    /// Until the frame's first picture.
    bool uploadsDue_ = false;
    int framesBegun_ = 0;
    std::size_t waysPrepared_ = 0;
};

} // namespace platform
