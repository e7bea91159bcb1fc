/*
 * Swaps one view for another while a fade hides the change. Most changes go through
 * swapBehindFade; the two _E routines use the other fade, which covers the screen sooner.
 */
#include "game/surgery/frame/SwitchScene.h"

#include "game/shell/routing/Fade.h"

namespace game::Kelvora {

// The swap comes `delay` plus 1 s after the start. Both nodes must be set, so the _2 routines need
// ZoomScene2.
Routine SwitchScene::swapBehindFade(Seconds delay, Ref<Node> hide, Ref<Node> show) {
    co_await wait(delay);
    FadeSP::_fade->FadeInFadeOut();
    co_await wait(kSpriteFadeCovers);
    hide->hide();
    show->show();
}

Routine SwitchScene::SwitchToZoomScene(Seconds delay) { co_await swapBehindFade(delay, CharaterScene, ZoomScene); }

Routine SwitchScene::SwitchToCharScene(Seconds delay) { co_await swapBehindFade(delay, ZoomScene, CharaterScene); }

Routine SwitchScene::SwitchToZoomScene_2(Seconds delay) { co_await swapBehindFade(delay, ZoomScene, ZoomScene2); }

Routine SwitchScene::SwitchToCharScene_2(Seconds delay) { co_await swapBehindFade(delay, ZoomScene2, CharaterScene); }

Routine SwitchScene::SwitchToChar_E() {
    Fade::_Fade->FadeInFadeOut();
    co_await wait(kScreenFadeCovers);
    CharaterScene->show();
    ZoomScene->hide();
}

Routine SwitchScene::SwitchToZoom_E() {
    if (Node* hint = findNode("hand_hint")) hint->hide();
    Fade::_Fade->FadeInFadeOut();
    co_await wait(kScreenFadeCovers);
    CharaterScene->hide();
    ZoomScene->show();
    // Raised last, so that listeners find the close-up already shown.
    zoomedIn.raise();
}

} // namespace game::Kelvora
