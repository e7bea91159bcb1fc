/*
 * Runs the suction tube and the shock tool on the rib cage. The tube works in two stages: a hit
 * places and arms it, and a press on the machine's button then starts the suction. The shock tool
 * needs no second press, as its hit starts the whole timed sequence. Both end by going home and
 * handing back, and the shock also readies the rib cage.
 */
#include "game/surgery/kneerib/MachineTools.h"

namespace game::Kelvora {

void G2_D_Tube::onHit(Collider& target) {
    if (target.node().name() != "TubeCollider") return;
    lock();
    enter(target.node());
    trigger().disable();
    target.disable();
    moving_tool->get<Image>().disable();
    moving_tool->part(kTubePlaced).show();
    tween::moveTo(node(), {-177, -171}, {.time = kReturnTime});
    // StartMachine() checks for this, so the button does nothing until the tube is in place.
    Kelvora::arm(*moving_tool);
    showHints(hints, false);
    if (hint_2) hint_2->show();
}

void G2_D_Tube::StartMachine() {
    // The button is there from the start, long before the tube is brought.
    if (!moving_tool || !Kelvora::isArmed(*moving_tool)) return;
    // A second press during the suction now fails the check above.
    Kelvora::lock(*moving_tool);
    on_button->get<Image>().disable();
    on_button->part(kPressedButton).show();
    start(&G2_D_Tube::TubeAnimation);
    if (hint_2) hint_2->hide();
}

Routine G2_D_Tube::TubeAnimation() {
    // Cleared before the picture is turned on, so that the blood fades in from nothing.
    blood->colour.a = 0;
    blood->enable();
    surgerySound().PlaySuckSound();
    co_await wait(0.1s);
    tween::scaleTo(*bulb, 1, {.time = 0.1s, .ease = Ease::Linear});
    if (auto* squeeze = bulb->find<TweenComponent>()) squeeze->enable();
    Sequence(blood->node()).to(property::alpha(*blood), 1, 2s, Ease::Linear);
    tween::moveToX(*pointer, 15, {.time = 1.5s, .ease = Ease::Linear});
    // As long as the blood's fade-in, and 0.5 s longer than the pointer's move.
    co_await wait(2s);
    surgerySound().stopSuckSound();
    TubeBack();
    // Starts after the tube has been sent home, so the blood fades while the tool is leaving.
    Sequence(blood->node()).to(property::alpha(*blood), 0, 2s, Ease::Linear);
}

void G2_D_Tube::TubeBack() {
    surgerySound().particlesEffect();
    fullReturn();
    handBack(0.3s);
}

void G2_D_Shock::onHit(Collider& target) {
    if (target.node().name() != "ShockCollider") return;
    lock();
    target.disable();
    park(target.node(), {0, -70});
    moving_tool->get<ScaleTween>().enable();
    start(&G2_D_Shock::ShockBack);
    showHints(hints, false);
    // The routine reads this only after its waits, so setting it after start() is soon enough.
    shock_coll = target.node();
}

// The current sounds after 1.5 s, the pulsing stops at 4.5 s and the tool leaves at 5.5 s.
Routine G2_D_Shock::ShockBack() {
    co_await wait(1.5s);
    surgerySound().PlayCurrentSound();
    co_await wait(3s);
    moving_tool->get<ScaleTween>().disable();
    co_await wait(1s);
    moveReturn();
    Kelvora::arm(*rib_cage);
    rib_cage->part(kHappyHeart).show();
    handBack(0.3s);
    finishParticles(*shock_coll);
}

} // namespace game::Kelvora
