#pragma once

#include "game/Prelude.h"

/// The scene data. Every `add...` function makes a new node under `parent`.
namespace scenes {

using namespace game;

inline constexpr Colour kInk = rgb(0x43345f);
inline constexpr Colour kCoral = rgb(0xff6b7a);
inline constexpr Colour kSunny = rgb(0xffc93c);
inline constexpr Colour kLeaf = rgb(0x62cf86);
inline constexpr Colour kOcean = rgb(0x58aef5);
inline constexpr Colour kGrape = rgb(0x9a8cf2);
inline constexpr Colour kCream = rgb(0xfff7e6);

/// Canvases, back to front.
inline constexpr int kSceneLayer = 0;
inline constexpr int kHudLayer = 10;
inline constexpr int kFadeLayer = 20;
inline constexpr int kServicesLayer = 30;

/// The least that a tool or a main button takes touches over.
inline constexpr Vec2 kTouchSize{120, 120};

struct Art {
    std::string art;
    Vec2 at{0, 0};
    /// The node's name; without one, the picture's.
    std::string name{};
    float scale = 1;
    float angle = 0;
    Colour colour = kWhite;
    /// Among sprites only.
    int order = 0;
    bool shown = true;
};

Node& addHidden(Node& parent, std::string name, Vec2 at = {0, 0});
/// A view that is only ever swapped in or out behind a cover that hides the whole screen: while it is out of sight it
/// gives back the pictures that only it holds, and they load again while the screen is covered.
Node& addSwappedView(Node& parent, std::string name, bool shown, Vec2 at = {0, 0});
Image& addImage(Node& parent, const Art& art);
Sprite& addSprite(Node& parent, const Art& art);

struct Words {
    std::string text;
    Vec2 at{0, 0};
    float size = 44;
    Colour colour = kInk;
    /// Lines wrap at this width.
    float width = 0;
    float outline = 0;
    std::string name = "Text";
};

Text& addText(Node& parent, const Words& words);

/// Plain colour over the whole screen, whatever its shape.
Image& addWash(Node& parent, std::string name, Colour colour);
/// An invisible image that takes touches.
Image& addTouchArea(Node& parent, std::string name, Vec2 at, Vec2 size = kTouchSize);
/// A trigger box for a tool to meet.
Collider& addTarget(Node& parent, std::string name, Vec2 at, Vec2 size = {90, 90});

/// Puts a canvas piece, such as a hint or a patient, among sprites: `build` fills a node whose units are the canvas's,
/// and all that it draws gets `order`. `at` is in the parent's world units.
Node& addAmongSprites(Node& parent, std::string name, Vec2 at, int order, const std::function<void(Node&)>& build);

} // namespace scenes
