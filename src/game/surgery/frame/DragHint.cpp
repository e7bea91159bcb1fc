/*
 * Plays a looping hint in which a hand presses and slides while a circle swells and fades. The
 * base class owns the timing and asks measures() for positions and scales on every beat, so the
 * two kinds differ in numbers alone. Enabling resets the picture and waits a second before the
 * repeats begin; disabling cancels them.
 */
#include "game/surgery/frame/DragHint.h"

namespace game::Kelvora {
namespace {

constexpr float kRestScale = 0.4F;
constexpr float kStretch = 1.085967F;
constexpr float kPress = 1.3F;

} // namespace

void DragHintBase::onEnable() {
    resetHand();
    circle->setScale(0);
    if (auto* ring = circle->find<Visual>()) ring->colour.a = 1;
    hand->hide();
    circle->hide();
    after(1s, &DragHintBase::AnimStart);
}

void DragHintBase::onDisable() {
    // AnimStart is cancelled too, because the node may be hidden within the first second, before
    // the repeats exist.
    for (const MethodKey call : {MethodKey(&DragHintBase::AnimStart), MethodKey(&DragHintBase::AnimationTap),
                                 MethodKey(&DragHintBase::ScaleCircle), MethodKey(&DragHintBase::FadeOutCircle)})
        cancel(call);
}

void DragHintBase::AnimStart() {
    hand->show();
    circle->show();
    // Within a beat the hand presses from 0 to 0.2 s and slides from 0.5 to 0.9 s. The circle
    // grows from 0.2 to 0.7 s and fades from 0.3 to 0.7 s, so all is over before the next beat
    // resets it.
    every(0s, 1s, &DragHintBase::AnimationTap);
    every(0.2s, 1s, &DragHintBase::ScaleCircle);
    every(0.3s, 1s, &DragHintBase::FadeOutCircle);
}

void DragHintBase::AnimationTap() { start(&DragHintBase::slide); }

Routine DragHintBase::slide() {
    const Measures m = measures();
    hand->scale = m.pressedFrom;
    tween::scaleTo(*hand, m.pressedTo, {.time = 0.2s, .ease = Ease::InOutQuart});
    hand->position.x = m.from;
    co_await wait(0.5s);
    tween::moveToX(*hand, isRightToLeft ? m.toLeft : m.toRight, {.time = 0.4s, .ease = Ease::Linear});
}

void DragHintBase::ScaleCircle() {
    circle->setScale(0);
    tween::scaleTo(*circle, measures().circleTo, {.time = 0.5s, .ease = Ease::Linear});
}

void DragHintBase::FadeOutCircle() {
    if (auto* ring = circle->find<Visual>()) ring->colour.a = 1;
    tween::fadeTo(*circle, 0, {.time = 0.4s});
}

DragHintBase::Measures DragHint::measures() const {
    const Vec2 pressed{globalScale.x, kStretch * globalScale.y};
    return {handFrom, handToLeft, handToRight, pressed, pressed / kPress, {3.96F, 2.2F}};
}

void DragHint::resetHand() {
    hand->position.x = handFrom;
    // Its size on screen is the same whatever the scales of the nodes above it.
    const Vec2 above =
        hand->parent() ? Vec2(length(Vec2(hand->parent()->toWorld()[0])), length(Vec2(hand->parent()->toWorld()[1])))
                       : Vec2(1);
    // Under a parent scaled by 2 the hand gets 0.2, which shows as 0.4. measures() builds the
    // press from the stored copy, so this must run before the first beat.
    hand->scale = Vec2(kRestScale) / above;
    globalScale = hand->scale;
}

DragHintBase::Measures DragHintRect::measures() const {
    return {8.5F, -80, 88.5F, Vec2(kRestScale), Vec2(0.35F), Vec2(2.2F)};
}

void DragHintRect::resetHand() {
    hand->position.x = 8.5F;
    hand->setScale(kRestScale);
}

} // namespace game::Kelvora
