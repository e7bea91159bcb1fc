/*
 * Blinks faces by switching images on and off from timed routines. The patient's blink and pain
 * look up their image by name at each switch, while the canvas version works on its own node's
 * image in an endless loop.
 */
#include "game/ward/FaceAnimations.h"

#include "game/shell/state/StaticVariables.h"

namespace game {
namespace {

void switchImage(const char* name, bool on) {
    const Node* owner = findNode(name);
    // A missing node or image is passed over, so a scene without that face needs no special case.
    if (Image* image = owner ? owner->find<Image>() : nullptr) image->setEnabled(on);
}

// The upper bound is exclusive, hence the + 1: 3 gives 1, 2 or 3 seconds.
Seconds wholeSecondsUpTo(int most) { return Seconds(world().chance.below(1, most + 1)); }

} // namespace

void CharacterAnimation::onStart() {
    // Patients are numbered from 1, so patient 1 is entry 0.
    Character.at(StaticVariables::CharacterSelect - 1)->show();
    every(0.5s, 1.8s, &CharacterAnimation::eyeCloseAnimation);
}

Routine CharacterAnimation::flash(const char* imageName, Seconds delay, Seconds length) {
    co_await wait(delay);
    switchImage(imageName, true);
    co_await wait(length);
    switchImage(imageName, false);
}

void EyeBlinkCanvas::onStart() {
    start(BlinkWithTwo ? &EyeBlinkCanvas::EyeBlinkAnim2 : &EyeBlinkCanvas::EyeBlinkAnimE);
}

Routine EyeBlinkCanvas::EyeBlinkAnim2() {
    co_await wait(1s);
    for (;;) {
        imgOfEyeBlink().picture = eyeBlinkSprite1;
        imgOfEyeBlink().enable();
        co_await wait(0.1s);
        imgOfEyeBlink().picture = eyeBlinkSprite2;
        co_await wait(0.1s);
        imgOfEyeBlink().disable();
        co_await wait(wholeSecondsUpTo(3));
    }
}

Routine EyeBlinkCanvas::EyeBlinkAnimE() {
    for (;;) {
        imgOfEyeBlink().enable();
        co_await wait(0.1s);
        imgOfEyeBlink().disable();
        co_await wait(0.1s + wholeSecondsUpTo(2));
    }
}

} // namespace game
