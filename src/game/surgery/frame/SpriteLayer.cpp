/*
 * Gives one drawing order to the pictures on a node and all its descendants.
 */
#include "game/surgery/frame/SpriteLayer.h"

namespace game::Kelvora {
namespace {

void restack(Node& node, int order) {
    for (const auto& component : node.components())
        if (auto* visual = dynamic_cast<Visual*>(component.get())) visual->order = order;
    for (const auto& child : node.children()) restack(*child, order);
}

} // namespace

// Runs once: pictures added later keep their own order.
void SpriteLayer::onStart() { restack(node(), order); }

} // namespace game::Kelvora
