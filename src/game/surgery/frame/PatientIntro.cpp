/*
 * Runs the patient's change into the gown and the blinking of the eyes. One tap locks the patient
 * and plays the frames, and `undressed` is raised after the fades have ended. The eyes blink on a
 * repeating timer, which starts a short routine each time, so stopping them means ending both.
 */
#include "game/surgery/frame/PatientIntro.h"

#include "game/surgery/frame/ToolTag.h"

namespace game::Kelvora {

bool CharacterGetNaked::takeTap() {
    if (!isArmed(node())) return false;
    lock(node());
    return true;
}

void CharacterGetNaked::onPress() {
    if (takeTap()) start(&CharacterGetNaked::PixelatedAnimation);
}

void CharacterGetNaked::PointerClick() {
    if (takeTap()) start(&CharacterGetNaked::PixelatedAnimation_2);
}

Routine CharacterGetNaked::showFrames(Seconds between) {
    if (hand_hint) hand_hint->hide();
    pixelated.front()->show();
    co_await wait(0.3s);
    for (std::size_t frame = 1; frame < pixelated.size(); ++frame) {
        pixelated.at(frame - 1)->hide();
        pixelated.at(frame)->show();
        co_await wait(between);
    }
    // The last frame melts away while the gown comes through it.
    tween::fadeTo(*pixelated.back(), 0, {.time = 1s});
    // Made clear before it is shown, or the gown would start at full strength instead of fading
    // in.
    tween::fadeTo(*naked, 0, {.time = 0s});
    naked->show();
    tween::fadeTo(*naked, 1, {.time = 1s});
    // The frames and the gown lie beside the dressed patient, not on it, so it fades with all that it holds.
    tween::fadeTo(node(), 0, {.time = 1s});
}

Routine CharacterGetNaked::PixelatedAnimation() {
    co_await showFrames(0.31s);
    co_await wait(1.1s);
    undressed.raise();
}

Routine CharacterGetNaked::PixelatedAnimation_2() {
    co_await showFrames(0.3s);
    co_await wait(1.1s);
    undressed.raise();
}

void CharEye_SP::onCreate() {
    calledOnce = true;
    EyeAnimStart();
}

// The last frame is shown twice in a row, so three frames make a blink of 6 × 0.05 = 0.3s. The
// list must not change during a blink, since the loops hold their place in it across the waits.
Routine CharEye_SP::EyesAnim() {
    for (const Picture& frame : eyes) {
        eyeCloseImg().picture = frame;
        eyeCloseImg().enable();
        co_await wait(kFrameTime);
    }
    // NOLINTNEXTLINE(modernize-loop-convert): clang-tidy can't read the standard library's reverse view.
    for (auto frame = eyes.rbegin(); frame != eyes.rend(); ++frame) {
        eyeCloseImg().picture = *frame;
        co_await wait(kFrameTime);
    }
    eyeCloseImg().disable();
}

void CharEye_SP::StopEyeAnim() {
    cancel(&CharEye_SP::eyeCloseAnimation);
    // A blink under way would otherwise go on and switch the picture off at its end.
    stopRoutines();
    eyeCloseImg().picture = eyes.front();
    eyeCloseImg().enable();
}

void CharEye_Can::showClosed() const {
    eyeCloseImg().picture = Picture(eyesLocation + "1");
    eyeCloseImg().enable();
}

Routine CharEye_Can::EyesAnim() {
    showClosed();
    co_await wait(0.05s);
    showClosed();
    co_await wait(0.05s);
    eyeCloseImg().disable();
}

void CharEye_Can::StopEyeAnim() {
    cancel(&CharEye_Can::eyeCloseAnimation);
    stopRoutines();
    showClosed();
}

} // namespace game::Kelvora
