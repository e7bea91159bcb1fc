#include "game/shell/routing/Fade.h"

namespace game {

void ScreenCover::FadeIn() {
    cover(1s);
    // The scene is on its way out, so nothing more should start in it.
    imgOfFade().acceptsTouches = true;
}

void ScreenCover::cover(Seconds time) {
    // An uncovering that is still under way, or still to come, would clear the screen again or switch the image off
    // in the middle of this one.
    stopRoutines();
    cancel(&ScreenCover::ScreenLoad);
    imgOfFade().enable();
    imgOfFade().crossFade(0, 0s);
    imgOfFade().crossFade(1, time);
}

void ScreenCover::uncoverAtStart(Seconds delay) {
    if (delayFadeInStart)
        after(delay, &ScreenCover::ScreenLoad);
    else
        ScreenLoad();
}

void ScreenCover::uncover(Seconds time) {
    imgOfFade().acceptsTouches = false;
    imgOfFade().crossFade(1, 0s);
    imgOfFade().crossFade(0, time);
    start(&ScreenCover::disableAfter, time);
}

void ScreenCover::blink(Seconds time, Seconds hold) {
    cover(time);
    start(&ScreenCover::uncoverAfter, hold, time);
}

Routine ScreenCover::uncoverAfter(Seconds hold, Seconds time) {
    co_await wait(hold);
    imgOfFade().crossFade(0, time);
    co_await disableAfter(1s);
}

Routine ScreenCover::disableAfter(Seconds time) {
    co_await wait(time);
    imgOfFade().disable();
}

void Fade::FadeOut() {
    imgOfFade().enable();
    uncover(1s);
}

namespace Kelvora {

void Fade::onCreate() {
    if (_Fade) {
        node().destroy();
        return;
    }
    _Fade = this;
    if (node().parent() == &world().tree.sceneRoot()) node().keepAcrossScenes();
}

void Fade::onStart() {
    imgOfFade().enable();
    uncoverAtStart(1s);
}

void FadeSP::onStart() {
    _fade = this;
    FadeOut();
}

void FadeSP::FadeOut() {
    node().get<Sprite>().enable();
    tween::fadeTo(node(), 0);
}

void FadeSP::FadeInFadeOut() {
    node().get<Sprite>().enable();
    tween::fadeTo(node(), 1);
    tween::fadeTo(node(), 0, {.delay = 1.2s});
}

} // namespace Kelvora
} // namespace game
