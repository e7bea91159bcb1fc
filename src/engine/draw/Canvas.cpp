/*
 * Scales canvas nodes to the view, so that what hangs below them can be laid out in canvas units.
 */
#include "engine/draw/Canvas.h"

#include "engine/World.h"

namespace engine {

Node& Canvas::create(Node& parent, std::string name, int layer) {
    Node& node = parent.addChild(std::move(name));
    node.add<Canvas>().layer = layer;
    fitAll(node);
    return node;
}

void Canvas::fitAll(Node& root) {
    if (root.find<Canvas>()) {
        root.setScale(world().view.worldPerUnit());
        // Descendants inherit this scale; going on to a nested canvas would apply it twice.
        return;
    }
    for (const auto& child : root.children()) fitAll(*child);
}

} // namespace engine
