/*
 * Runs small decorative loops as coroutines that wait between steps, and shifts sprite drawing
 * orders on command.
 */
#include "game/shell/decor/SmallAnimations.h"

namespace game {

Routine SliderShineAnim::StartWait() {
    co_await wait(startWaitTime);
    start(&SliderShineAnim::StartSlide);
}

Routine SliderShineAnim::StartSlide() {
    // The shine keeps its own place, so a sweep that was cut off goes on from there.
    float& location = node().get<Shine>().location;
    for (;;) {
        while (location <= 1) {
            co_await endOfFrame();
            location += frameTime() * speed;
        }
        // Drops the overshoot past 1, so the next sweep starts exactly at the edge after the rest.
        location = 0;
        co_await wait(repeatWaitTime);
    }
}

// A letter takes 0.05 + 0.01 + 0.05 = 0.11 s, so 19 letters and the first 0.1 s take 2.19 s, just
// within the 2.2 s between starts.
Routine LettersAnimation::playAnimation() {
    constexpr float kHopHeight = 12;
    co_await wait(0.1s);
    for (const Ref<Node>& letter : letters) {
        co_await hop(letter, letter->position.y + kHopHeight);
        co_await wait(0.01s);
        co_await hop(letter, 0);
    }
}

Routine LettersAnimation::hop(Ref<Node> letter, float height) {
    constexpr Seconds kHopTime = 0.05s;
    tween::moveToY(*letter, height, {.time = kHopTime, .ease = Ease::Linear, .realTime = true});
    co_await wait(kHopTime);
}

Routine speakAnimScript::speakAnim() {
    for (bool open = true;; open = !open) {
        node().get<Image>().setEnabled(open);
        co_await wait(0.2s);
    }
}

void ChangeLayeringOrder::ChangeLayerOrder() const {
    if (!parent) return;
    // The shift adds to the present order, so running the command twice shifts twice.
    for (Sprite* sprite : parent->collect<Sprite>()) sprite->order += ordersToAdd;
    log::debug("Success");
}

} // namespace game
