/*
 * Holds the moves that step scripts share: parking on a target, bursting particles and starting
 * the way home. The drag script on the same node does the carrying, and locking the tool in
 * `parkOn` is what stops it.
 */
#include "game/surgery/frame/StepTool.h"

#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void park(Node& node, Node& target, const Pose& pose) {
    // Comes first, because the pose is given in the target's units.
    node.setParent(target);
    tween::moveTo(node, pose.at, {.time = pose.time, .ease = pose.ease});
    if (pose.angle) tween::rotateTo(node, *pose.angle, {.time = pose.turnTime, .ease = pose.turnEase});
}

ToolsManager& StepTool::toolsManager() const { return *ToolsManager::instance; }

MoveTool& StepTool::moveTool() const { return node().get<MoveTool>(); }

void StepTool::finish(Node& target, Vec2 at) const { toolsManager().PlayFinishParticles(target, at); }

void StepTool::toolBack(Seconds delay) const {
    MoveTool& tool = moveTool();
    // Runs on the drag script, which owns the hand and the tray's place.
    tool.start(&MoveTool::ToolBack, delay);
}

void StepTool::parkOn(Collider& target, const Pose& pose, bool hidesHint) {
    lock(node());
    target.disable();
    // Before the tool joins the target's children.
    if (Node* hint = hidesHint ? target.node().optionalPart(kTargetMark) : nullptr) hint->hide();
    park(node(), target.node(), pose);
}

} // namespace game::Kelvora
