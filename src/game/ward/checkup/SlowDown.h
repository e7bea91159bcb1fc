#pragma once

#include "game/Prelude.h"

namespace game {

/// The warning for pumping too fast: its node's image flashes, and its first child pops in.
class SP_Slowdown : public Script {
public:
    static constexpr Part kWarning{"warning", 0, {"warning_plate"}};

    void ShowPopup();
    void ClosePopup();

private:
    void onStart() override { bg_img().crossFade(0, 0s); }
    Image& bg_img() const { return node().get<Image>(); }
    void checkParts() const override { text(); }
    /// Its first child.
    Node& text() const { return node().part(kWarning); }
    Routine BG_Blink();
};

/// Blinks its node's image for as long as the node is shown.
class slowDownAnim : public Script {
    void onEnable() override { start(&slowDownAnim::SlowDownEnum); }
    Routine SlowDownEnum();
};

} // namespace game
