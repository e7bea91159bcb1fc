#pragma once

#include "game/shell/routing/Fade.h"

namespace game {

/// Moves a ward patient from scene to scene behind the fade.
class SwitchNextScene : public Script {
public:
    void switchtoDetailScene();
    void switchtoGP1Scene();
    void switchtoGP2Scene();
    void switchtoGP3Scene();
    void switchtoGP4Scene();
    void switchtoFinalScene();
    void switchtoGP1Scene_BloodDraw();

private:
    /// Asked when the fade has ended.
    using Destination = const char* (*)();

    void onStart() override { _fade = findComponent<Fade>(); }
    void leaveFor(Destination scene);
    Routine fadeAndLoad(Destination scene);

    Required<Fade> _fade{"_fade"};
};

} // namespace game
