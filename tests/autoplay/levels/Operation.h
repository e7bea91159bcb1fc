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

/// The last tool's step opens the panel, and its button leaves the scene.
inline Step wellDone() { return {"well done", tap(at("NextButton")), sceneEnds()}; }

} // namespace autoplay
