/*
 * Counts the swab's entries into the stain. The fifteenth locks the swab, swells the stain to 1.2
 * and starts a routine that fades it while the swab glides home.
 */
#include "game/surgery/kneerib/Cottons.h"

namespace game::Kelvora {

namespace {

TweenOptions linear(Seconds time) { return {.time = time, .ease = Ease::Linear}; }

} // namespace

void StainCotton::onHit(Collider& target) {
    if (target.node().name() != "medicine") return;
    ++collision_no;
    surgerySound().PlayCottonBudrubbingSound();
    // Entries 1 to 14 only count and play the sound. Testing for equality starts the ending just
    // once.
    if (collision_no != kRubs) return;
    lock();
    target.disable();
    trigger().disable();
    tween::scaleTo(target.node(), 1.2F, linear(0.2s));
    showHints(hints, false);
    start(&StainCotton::CottonBack, Ref<Node>(target.node()));
}

Routine StainCotton::CottonBack(Ref<Node> medicine) {
    co_await wait(0.2s);
    finishParticles(*medicine);
    auto& stain = medicine->get<Image>();
    // The 2 s fade runs on by itself; the swab leaves 0.1 s after it starts.
    Sequence(*medicine).to(property::alpha(stain), 0, 2s, Ease::Linear);
    co_await wait(0.1s);
    // It never left the tray, so it goes home where it is.
    hand_.glideHome(grip());
    hand_.swapLater(hand_.timing().swapOnReturn);
    handBack(0.3s);
}

} // namespace game::Kelvora
