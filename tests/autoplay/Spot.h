#pragma once

#include "game/Prelude.h"

namespace autoplay {

using namespace game;

/// A place on the screen, which may move, or not be there yet.
struct Spot {
    /// The node that it lies on. Without one, `offset` is the place itself.
    std::function<Node*()> node;
    /// In canvas units.
    Vec2 offset{0, 0};

    /// On the canvas: the middle of the node's touch area or trigger box, or else its pivot.
    std::optional<Vec2> position() const;
    /// A press there would land on the node, or on something under it in the tree.
    bool isTouchable() const;
};

/// The first active node of that name.
Spot at(std::string name, Vec2 offset = {0, 0});
Spot point(Vec2 canvasPosition);

} // namespace autoplay
