/*
 * Flashes a warning picture to an alarm and pops its text in, then closes it again without help
 * from the caller. A second script blinks a picture in a loop that has no end of its own.
 */
#include "game/ward/checkup/SlowDown.h"

#include "game/shell/sound/SoundController.h"

namespace game {

void SP_Slowdown::ShowPopup() {
    wardSound().AlarmSound();
    start(&SP_Slowdown::BG_Blink);
    tween::scaleTo(text(), 1, {.time = 0.3s, .ease = Ease::OutBack});
}

void SP_Slowdown::ClosePopup() { tween::scaleTo(text(), 0, {.time = 0.3s, .ease = Ease::InBack}); }

Routine SP_Slowdown::BG_Blink() {
    constexpr int kFlashes = 4;
    bg_img().enable();
    for (int flash = 0; flash < kFlashes; ++flash) {
        co_await wait(0.2s);
        bg_img().crossFade(1, 0.15s);
        co_await wait(0.2s);
        bg_img().crossFade(0, 0.15s);
    }
    // Outlasts the last 0.15 s fade, so the image isn't cut off halfway. The text starts to close
    // after 4 x 0.4 + 0.16 = 1.76 s.
    co_await wait(0.16s);
    bg_img().disable();
    ClosePopup();
}

Routine slowDownAnim::SlowDownEnum() {
    for (bool lit = true;; lit = !lit) {
        node().get<Image>().setEnabled(lit);
        co_await wait(0.1s);
    }
}

} // namespace game
