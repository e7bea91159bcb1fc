/*
 * Animates the looping hint hands. Timers start a short sequence for each press, ripple and fade.
 * The scripts that wait before showing reset their pictures on both enable and disable, and cancel
 * their timers when hidden.
 */
#include "game/ward/hints/HintScripts.h"

namespace game {

Sequence HandHint::press(const Press& how) {
    return Sequence(node())
        .fromTo(property::y(*hand), how.fromY, how.toY, 0.5s, Ease::Linear)
        .fromTo(property::uniformScale(*hand), how.fromScale, how.toScale, 0.2s, Ease::InOutQuart);
}

void HandHint::ScaleCircle() { Sequence(node()).fromTo(property::uniformScale(*circle), 0, 2.2F, 0.5s, Ease::Linear); }

void HandHint::fadeCircle(Seconds delay) {
    Sequence(node()).pause(delay).fromTo(property::alpha(circle->get<Image>()), 1, 0, 0.4s, Ease::Linear);
}

void HandHint::setShown(bool shown) const {
    hand->setShown(shown);
    circle->setShown(shown);
}

// Puts back what a round cut short can leave behind: a shrunken hand, a spread ripple and a faded
// circle.
void HandHint::resetPictures() {
    hand->setScale(kDefaultPress.fromScale);
    circle->setScale(0);
    circle->get<Image>().colour.a = 1;
    setShown(false);
}

void TapHintScriptRect::startTapping() {
    // AnimationTap is virtual, so TapHintScript's own press runs from here. The press takes 0.5 +
    // 0.2 s; the ripple runs from 0.6 to 1.1 s and the fade from 0.7 to 1.1 s, so those two end
    // together.
    every(0s, 1s, &TapHintScriptRect::AnimationTap);
    every(0.6s, 1s, &TapHintScriptRect::ScaleCircle);
    every(0.7s, 1s, &TapHintScriptRect::FadeOutCircle);
}

void TapHintScript::onEnable() {
    Reset();
    after(1s, &TapHintScript::StartAnimation);
}

void TapHintScript::onDisable() {
    Reset();
    // This also drops the call still waiting from onEnable, which would otherwise show the hand
    // again after the reset.
    cancelCalls();
}

void TapHintScript::Reset() {
    hand->position.y = kDefaultPress.fromY;
    resetPictures();
}

void TapHintScript::StartAnimation() {
    setShown(true);
    startTapping();
}

void SingleDragHintScript::onEnable() {
    Reset();
    after(1s, &SingleDragHintScript::StartAnimation);
}

void SingleDragHintScript::onDisable() {
    Reset();
    cancelCalls();
}

void SingleDragHintScript::Reset() {
    hand->position = {22, -9};
    hand->angle = 0;
    resetPictures();
}

void SingleDragHintScript::StartAnimation() {
    setShown(true);
    every(0s, 2.25s, &SingleDragHintScript::AnimationTap);
}

// A round is 0.7 s of pressing, 0.25 s of rest and 0.5 s of sliding, so 1.45 s of the 2.25 s
// period. The turn has its own sequence, so it runs beside the slide and not before it.
void SingleDragHintScript::AnimationTap() {
    // The round before left the hand turned to 90.
    hand->angle = 0;
    press(kDefaultPress)
        .call([this] {
            ScaleCircle();
            fadeCircle(0.1s);
        })
        .pause(0.25s)
        .call([this] { Sequence(node()).to(property::angle(*hand), 90, 0.5s); })
        .fromTo(property::position(*hand), {0, 0}, moveValue, 0.5s, Ease::OutSine);
}

} // namespace game
