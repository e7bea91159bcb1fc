#pragma once

#include "autoplay/Steps.h"
#include "game/surgery/frame/ToolsManager.h"

/// What the step tables of the sprite operations share.
namespace autoplay {

/// The tray has handed back so many steps.
inline Condition stepsDone(int count) {
    return whenScript<game::Kelvora::ToolsManager>(
        [count](const game::Kelvora::ToolsManager& tray) { return tray.tool_no >= count; });
}

/// The opening tap that changes the patient into the gown and brings the tray.
inline Step changeIntoGown() {
    return {"gown", tap(at("Patient")),
            whenScript<game::Kelvora::ToolsManager>([](const auto& tray) { return tray.hasBegun(); })};
}

/// The node of that name now lies under the node of the other.
inline Condition parkedOn(std::string part, std::string target) {
    return [part, target] {
        const Node* node = findNode(part);
        return node && node->parent() && node->parent()->name() == target;
    };
}

/// The target of that name can't be hit any more: its step has been done on it.
inline Condition switchedOff(std::string target) {
    return [target] {
        const Node* node = findNode(target);
        return node && !node->get<Collider>().isEnabled();
    };
}

/// One step for each of the targets `prefix` + 0, 1, ...: the tool is taken to it.
inline void eachTarget(std::vector<Step>& steps, const std::string& tool, const std::string& prefix, int count,
                       bool rubs = false) {
    for (int i = 0; i < count; ++i) {
        const std::string target = prefix + std::to_string(i);
        steps.push_back(
            {tool + " " + target, rubs ? rub(at(tool), at(target)) : drag(at(tool), at(target)), switchedOff(target)});
    }
}

/// The last tool's step opens the panel, and its button leaves the scene.
inline Step wellDone() { return {"well done", tap(at("NextButton")), sceneEnds()}; }

} // namespace autoplay
