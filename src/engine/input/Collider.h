#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A trigger box, in its node's units, that turns and scales with it. Among sprites it also takes presses.
class Collider : public Component {
public:
    explicit Collider(Vec2 boxSize, Vec2 boxOffset = {0, 0}) : size(boxSize), offset(boxOffset) {}

    Vec2 size;
    Vec2 offset;

    const std::string& tag() const { return node().tag; }
    Vec2 worldCentre() const { return transformPoint(node().toWorld(), offset); }
    bool contains(Vec2 worldPoint) const;

    /// Changes whenever the box is switched on, which makes its contacts new ones.
    int activation() const { return activation_; }

private:
    void onEnable() override { ++activation_; }

    int activation_ = 0;
};

} // namespace engine
