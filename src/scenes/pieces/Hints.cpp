/*
 * Builds each hint as a small tree of pictures and tweens under a hidden root, so that showing or
 * hiding one node governs the whole hint. The builders lean on each other: a drag hint lays a
 * dotted trail, nests a ring hint at its end and sends a hand along, while a stroke hint ends in
 * an arrow instead. The hand is added last, over the rest.
 */
#include "scenes/pieces/Hints.h"

#include "game/ward/hints/HintScripts.h"
#include "scenes/pieces/Motion.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace scenes {
namespace {

constexpr float kHandScale = 0.8F;
constexpr float kHandTilt = 24;
constexpr float kDotSpacing = 34;
/// The trail keeps this clear of the tool and of the ring.
constexpr float kTrailMargin = 62;
constexpr float kRubReach = 80;

void addMovingHand(Node& hint, Vec2 from, Vec2 to, Seconds time) {
    addHand(hint, from)
        .node()
        .add<PositionTween>(from, to, TweenTiming{.duration = time, .ease = Ease::InOutQuad, .loop = Loop::Repeat});
}

void addTrail(Node& hint, Vec2 from, Vec2 to, float margin) {
    const float distance = length(to - from);
    // The count is cut to a whole number: over 400 units with a margin of 62, (400 - 124) / 34
    // gives 8, so nine dots stand from 62 to 334 units along. A path of no length gives a negative
    // count, so the loop ends before it divides by zero.
    for (int dot = 0; dot <= static_cast<int>((distance - 2 * margin) / kDotSpacing); ++dot)
        addImage(hint, {.art = "ui/hud/dot",
                        .at = blend(from, to, (margin + static_cast<float>(dot) * kDotSpacing) / distance)});
}

} // namespace

Image& addHand(Node& parent, Vec2 at, std::string name) {
    return addImage(parent,
                    {.art = "ui/hud/hand", .at = at, .name = std::move(name), .scale = kHandScale, .angle = kHandTilt});
}

Node& addTapHint(Node& parent, Vec2 at, std::string name) {
    Node& hint = addHidden(parent, std::move(name), at);
    auto& script = hint.add<TapHintScriptRect>();
    script.circle = addImage(hint, {.art = "ui/hud/ripple", .scale = 0}).node();
    // The script holds the hand at about a third of its size and 32 units low; this puts the fingertip on the spot.
    script.hand = hint.addChild("Hand", {0, -100});
    script.hand->setScale(0.4F);
    // 0.8 / 0.37 is about 2.16, which brings the hand back to its usual 0.8 while the script holds
    // its parent near 0.37.
    addHand(*script.hand, {0, 90}).node().setScale(kHandScale / 0.37F);
    return hint;
}

Node& addDragHint(Node& parent, Vec2 from, Vec2 to, std::string name) {
    Node& hint = addHidden(parent, std::move(name));
    addTrail(hint, from, to, kTrailMargin);
    // A ring hint comes back hidden, so without this it would stay unseen when the drag hint is
    // shown.
    addRingHint(hint, to).show();
    addMovingHand(hint, from, to, 1.7s);
    return hint;
}

Node& addStrokeHint(Node& parent, Vec2 from, Vec2 to, std::string name) {
    Node& hint = addHidden(parent, std::move(name));
    const Vec2 way = to - from;
    addTrail(hint, from, to, kDotSpacing / 2);
    addImage(hint, {.art = "ui/hud/arrow", .at = to, .scale = 0.75F, .angle = glm::degrees(std::atan2(way.y, way.x))});
    addMovingHand(hint, from, to, 1.1s);
    return hint;
}

Node& addRubHint(Node& parent, Vec2 at, std::string name) {
    Node& hint = addHidden(parent, std::move(name), at);
    for (const float side : {-1.F, 1.F})
        addImage(hint, {.art = "ui/hud/arrow",
                        .at = {side * (kRubReach + 30), 0},
                        .scale = 0.65F,
                        .angle = side < 0 ? 180.F : 0.F});
    // Goes from -80 to 80 and back, inside the arrows at 110 on either side.
    bob(addHand(hint, {-kRubReach, 0}).node(), {2 * kRubReach, 0}, 0.45s);
    return hint;
}

Node& addRingHint(Node& parent, Vec2 at, std::string name) {
    Node& hint = addHidden(parent, std::move(name), at);
    Node& ring = addImage(hint, {.art = "ui/hud/ring"}).node();
    spin(ring, 9s);
    pulse(ring);
    return hint;
}

} // namespace scenes
