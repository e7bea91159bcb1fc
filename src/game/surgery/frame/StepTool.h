#pragma once

#include "game/shell/hand/HandParts.h"
#include "game/surgery/frame/TargetParts.h"
#include "game/surgery/frame/ToolTag.h"

namespace game::Kelvora {

class MoveTool;
class ToolsManager;

/// Targets are known by the name of their node.
inline bool isNamed(const Collider& collider, std::string_view name) { return collider.node().name() == name; }
inline void hideIfSet(const Ref<Node>& node) {
    if (node) node->hide();
}

/// Where a tool comes to rest on its target, in the target's units.
struct Pose {
    Vec2 at{0, 0};
    Seconds time = 0.25s;
    Ease ease = Ease::OutExpo;
    std::optional<float> angle{};
    Seconds turnTime = 0.25s;
    Ease turnEase = Ease::OutExpo;
};

/// Moves `node` under `target`, keeping its place in the world, and glides it to `pose`.
void park(Node& node, Node& target, const Pose& pose);

/// The step script of a sprite tool, beside the tool's drag script on the same node. It holds the steps that every
/// such script takes: it recognises its target, parks on it, bursts the finish particles and goes home.
class StepTool : public Script {
protected:
    ToolsManager& toolsManager() const;
    /// The drag script on its own node.
    MoveTool& moveTool() const;
    void finish(Node& target, Vec2 at = {0, 0}) const;
    /// Starts the drag tool's way home after `delay`, which hands back to the tray.
    void toolBack(Seconds delay) const;
    /// The hit of the template: the tool locks itself, the target can't be hit again, the tool moves under it to
    /// `pose`, and the target's hint (its first child) goes.
    void parkOn(Collider& target, const Pose& pose, bool hidesHint = true);
};

} // namespace game::Kelvora
