#pragma once

#include "autoplay/Steps.h"
#include "game/surgery/clinic/stomach/StomachClosing.h"
#include "game/surgery/frame/ToolsManager.h"

#include <fmt/core.h>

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
    return [part = std::move(part), target = std::move(target)] {
        const Node* node = findNode(part);
        return node && node->parent() && node->parent()->name() == target;
    };
}

/// The target of that name can't be hit any more: its step has been done on it.
inline Condition switchedOff(std::string target) {
    return [target = std::move(target)] {
        const Node* node = findNode(target);
        return node && !node->get<Collider>().isEnabled();
    };
}

/// One step for each of the targets `prefix` + 0, 1, ...: the tool is taken to it.
inline void eachTarget(std::vector<Step>& steps, const std::string& tool, const std::string& prefix, int count,
                       bool rubs = false) {
    for (int i = 0; i < count; ++i) {
        const std::string target = prefix + std::to_string(i);
        steps.push_back({fmt::format("{} {}", tool, target),
                         rubs ? rub(at(tool), at(target)) : drag(at(tool), at(target)), switchedOff(target)});
    }
}

/// Once it has taken one thing, the tweezer comes to the finger wherever it comes down, even where a tap has left
/// it under a button or an ad: the finger comes down just beside the place that it is to go to and slides onto it.
inline Gesture fetch(const Spot& thing) {
    static constexpr Vec2 kBeside{0, 150};
    return {point({0, 0}), [thing](const Attempt& attempt) {
                const auto goal = thing.position();
                if (!goal) return;
                attempt.hand.press(*goal + kBeside);
                attempt.hand.moveTo(attempt.aim(*goal));
                attempt.hand.wait(0.1s);
                attempt.hand.lift();
            }};
}

/// The tweezer takes out the two loose things, `first` and `second`, one at a time into the hand tray. They may lie
/// close together, and a clumsy or a mashing finger may take either first: the game takes them in any order.
inline void tweezeBoth(std::vector<Step>& steps, const std::string& first, const std::string& second, int doneAfter) {
    // The hand tray shows pictures of the same names once they are in it.
    const auto find = [](const std::string& name, const std::function<bool(const Node&)>& which) {
        Node* found = nullptr;
        world().tree.root().visitShown([&](Node& node) {
            if (!found && node.name() == name && which(node)) found = &node;
        });
        return found;
    };
    const auto inTweezer = [](const Node& node) { return node.parent() && node.parent()->name() == "Tweezer"; };
    const auto isLoose = [](const Node& node) { return node.find<Collider>() && node.get<Collider>().isEnabled(); };
    const std::vector<std::string> things{first, second};
    const auto held = [things, find, inTweezer] {
        return static_cast<int>(
            std::ranges::count_if(things, [&](const std::string& thing) { return find(thing, inTweezer) != nullptr; }));
    };
    const Spot loose{[things, find, isLoose]() -> Node* {
        for (const std::string& thing : things)
            if (Node* node = find(thing, isLoose)) return node;
        return nullptr;
    }};
    const Condition trayIn = [] { return findNode("HandTray") && findNode("HandTray")->position.x < 0.05F; };
    const auto dropped = [](int count) {
        return whenScript<game::Kelvora::Stomach_HandTray>(
            [count](const game::Kelvora::Stomach_HandTray& tray) { return tray.tweezed >= count; });
    };
    // Its start can be touched even under the pause panel, which must be closed first.
    const Condition gameRuns = [] { return world().clock.timeScale > 0 && !world().isAppPaused(); };
    const Condition trayReady = [trayIn, gameRuns] { return trayIn() && gameRuns(); };
    // Held, or already in the hand tray: a storm may have done it, and the tweezer is put away after the second.
    const auto takenOut = [held, dropped](int count) {
        return [held, done = dropped(count), count] { return held() >= count || done(); };
    };
    steps.insert(steps.end(), {
                                  {"take one out", drag(at("Tweezer"), loose), takenOut(1)},
                                  {"drop it", fetch(at("HandTray")), dropped(1), trayReady},
                                  {"take the other", fetch(loose), takenOut(2), gameRuns},
                                  {"drop that", fetch(at("HandTray")), stepsDone(doneAfter), trayReady},
                              });
}

/// The last tool's step opens the panel, and its button leaves the scene.
inline Step wellDone() { return {"well done", tap(at("NextButton")), sceneEnds()}; }

} // namespace autoplay
