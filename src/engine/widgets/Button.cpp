/*
 * Turns touch signals into a squeeze of the face and into clicks, which click() filters by the
 * interactable flag, the debounce time and clicksOnce. Both run on real time.
 */
#include "engine/widgets/Button.h"

#include "engine/World.h"
#include "engine/draw/Visual.h"
#include "engine/tween/NodeTweens.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.88F;
constexpr Seconds kSqueezeTime = 0.12s;
constexpr float kOffOpacity = 0.5F;

} // namespace

Button::Button() {
    pressed.add(*this, [this] { squeeze(interactable_ ? kPressedScale : 1); });
    released.add(*this, &Button::squeeze, 1.F);
    tapped.add(*this, &Button::click);
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (face && dimsWhenOff)
        for (Visual* visual : face->collect<Visual>()) visual->opacity = interactable ? 1 : kOffOpacity;
}

void Button::squeeze(float scale) {
    if (face) tween::scaleTo(*face, scale, {.time = kSqueezeTime, .ease = Ease::OutBack, .realTime = true});
}

void Button::click() {
    const double now = world().clock.realTime();
    // With a debounce of 0.4 s, a tap 0.3 s after a click is dropped and leaves lastClick_ alone,
    // so repeated taps do not prolong the wait.
    if (!interactable_ || (lastClick_ && (clicksOnce || now - *lastClick_ < debounce.count()))) return;
    lastClick_ = now;
    clicked_.raise();
}

void Button::onDisable() {
    if (!face) return;
    // A button disabled while held would otherwise keep its face shrunk or half-way through the
    // squeeze.
    tween::stop(*face);
    face->setScale(1);
}

} // namespace engine
