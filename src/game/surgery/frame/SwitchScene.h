#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// Changes between the whole patient and the close-ups behind a fade, so that the change itself is never seen.
class SwitchScene : public Script {
public:
    /// When the sprite fade has covered the screen.
    static constexpr Seconds kSpriteFadeCovers = 1s;
    static constexpr Seconds kScreenFadeCovers = 0.5s;

    Required<Node> CharaterScene{"CharaterScene"};
    Required<Node> ZoomScene{"ZoomScene"};
    Ref<Node> ZoomScene2;
    /// Raised once the face operation's tap has brought the close-up: its manager brings the first tool.
    Signal zoomedIn;

    Routine SwitchToZoomScene(Seconds delay);
    Routine SwitchToCharScene(Seconds delay);
    Routine SwitchToZoomScene_2(Seconds delay);
    Routine SwitchToCharScene_2(Seconds delay);
    Routine SwitchToChar_E();
    /// The tap that opens the face operation.
    void SwitchtoZoom() { start(&SwitchScene::SwitchToZoom_E); }

private:
    Routine SwitchToZoom_E();
    /// Waits, fades, and swaps at the moment when the screen is covered.
    Routine swapBehindFade(Seconds delay, Ref<Node> hide, Ref<Node> show);
};

} // namespace game::Kelvora
