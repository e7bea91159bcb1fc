/*
 * Declares the script that shows one patient's nodes on start, opens the popup by routine and
 * leads on to the next scene.
 */
#pragma once

#include "game/shell/routing/SwitchNextScene.h"

namespace game {

/// Introduces a ward patient and their diagnosis card.
class DetailSceneManager : public Script {
public:
    // In patient order: patient 1 is at index 0, so reordering the list shows the wrong patient.
    std::vector<Ref<Node>> Characters;
    Required<Node> MaleTick1{"MaleTick1"};
    // Shown for patient 3; the others get MaleTick1.
    Required<Node> FemaleTick2{"FemaleTick2"};
    Required<Node> Detail1{"Detail1"};
    Required<Node> Detail2{"Detail2"};
    Required<Node> Popup{"Popup"};
    Required<SwitchNextScene> _switchNextScene{"_switchNextScene"};

    void nextScene();
    void DirectFinal() { world().scenes.load("FinalScreen"); }

private:
    void onStart() override;
    Routine openPopup();
};

} // namespace game
