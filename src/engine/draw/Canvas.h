#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Makes its node's children use canvas units and fill the screen, whatever the camera size.
class Canvas : public Component {
public:
    /// Canvases draw by layer, then in tree order.
    int layer = 0;

    Role role() const final { return Role::Canvas; }

    /// A new node under `parent`, which must itself be unmoved and unscaled.
    static Node& create(Node& parent, std::string name = "Canvas", int layer = 0);
    static void fitAll(Node& root);
};

/// Cuts what its node's descendants draw, and where they take touches, to an upright rectangle.
class ClipRect : public Component {
public:
    explicit ClipRect(Rect area) : rect(area) {}

    Role role() const final { return Role::Clip; }

    Rect rect;
};

} // namespace engine
