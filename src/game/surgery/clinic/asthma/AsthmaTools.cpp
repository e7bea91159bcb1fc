/*
 * Plays the treatment steps of the airway: mask, inhaler, spray, suction and dryer. Each tool
 * reacts to one collider name, is parked there, runs its timed effects and then goes back, with
 * finish or PlayFinishParticles marking the spot. The spray is split in two: Asthma_Spray places
 * and arms the bottle, and Asthma_SprayPress counts the presses and returns it. Steps are held
 * together by matching delays, so a change to one time usually needs its partner changed too.
 */
#include "game/surgery/clinic/asthma/AsthmaTools.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/PatientIntro.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {
namespace {

SwitchScene& views() { return *findComponent<SwitchScene>(); }

/// Only the sprite itself, not what lies on it.
void fadeOwn(Visual& visual, float alpha, Seconds time) {
    const TweenOptions options{.time = time};
    if (time <= 0s) {
        visual.colour.a = alpha;
        return;
    }
    tween::fadeTo(visual.node(), alpha, options);
}

} // namespace

void Asthma_Oxygen::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "OxygenCollider")) return;
    parkOn(other, {.at = {-0.06F, -0.2F}});
    surgerySound().PlayOxygenMaskSound();
    // The same 3 s is used for StopOxygenSound below, which ends the sound and particles and swaps
    // the expression.
    toolBack(3s);
    oxygenParticles->node().show();
    oxygenParticles->play();
    after(3s, &Asthma_Oxygen::StopOxygenSound);
}

void Asthma_Oxygen::StopOxygenSound() {
    finish(getNode("OxygenCollider"));
    surgerySound().StopOxygenMaskSound();
    _eyeAnim->StopEyeAnim();
    angryExpression->hide();
    normalExpression->show();
    oxygenParticles->stop();
}

void Asthma_Inhaler::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "AsthmaCollider")) return;
    parkOn(other, {.at = {-0.09F, 0.21F}});
    start(&Asthma_Inhaler::InhalerAnimation);
    surgerySound().PlayCollisionSound();
}

Routine Asthma_Inhaler::InhalerAnimation() {
    constexpr float kPressedY = 0.68F;
    constexpr float kRestY = 0.82F;
    co_await wait(1s);
    // One press takes 0.55 s: a pause of 0.3 s, then 0.25 s down to 0.68. The move back up to 0.82
    // starts only when the downward one has had its time, and the next pause covers it.
    for (int press = 0; press < 2; ++press) {
        co_await wait(0.3s);
        surgerySound().PlaySpraySound();
        tween::moveToY(*medicine, kPressedY, {.time = 0.25s});
        co_await wait(0.25s);
        tween::moveToY(*medicine, kRestY, {.time = 0.25s});
    }
    toolBack(1.2s);
    co_await wait(1s);
    finish(getNode("AsthmaCollider"));
}

void Asthma_Spray::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "SprayCollider") || !isArmed(node())) return;
    // With the tray tool locked and the collider off, a second contact can't place the spray
    // again. Arming the bottle below then lets Asthma_SprayPress accept presses.
    lock(node());
    other.disable();
    park(*moving_tool, other.node(), {.at = {0.8F, -1.6F}});
    node().position = {0, 1.4F};
    arm(*moving_tool);
    hideIfSet(hint);
    if (pressHint) pressHint->show();
}

void Asthma_SprayPress::onCreate() {
    if (!pressed_spray) pressed_spray = node().part(kPressedSpray);
    // Noted at creation, before the spray is parked on the airway, because SprayBack needs this
    // parent to put it back.
    tray_spray = node().parent();
}

void Asthma_SprayPress::onPress() {
    if (!isArmed(node())) return;
    if (!_moveTool) _moveTool = findComponent<MoveTool_2>();
    hideIfSet(pressHint);
    // The Asthma scene swaps the whole picture for the pressed one; elsewhere the pressed part
    // slides down to 0.85 and onRelease brings it up to 0.97.
    if (inAsthma()) {
        pressed_spray->show();
        ownPicture().disable();
    } else {
        tween::moveToY(*pressed_spray, 0.85F, {.time = 0.2s});
    }
    SprayParticle->play();
    // Locked after each press, so quick taps don't count. Presses 1 and 2 arm it again after 0.5
    // s; the third leaves it locked and sends it back.
    lock(node());
    ++clicks;
    surgerySound().PlaySpraySound();
    if (clicks < kPresses) {
        after(0.5s, &Asthma_SprayPress::EnableSprayAgain);
        return;
    }
    ToolsManager::instance->PlayFinishParticles(getNode("SprayCollider"), {0, -0.15F});
    after(1s, &Asthma_SprayPress::SprayBack);
}

// Doesn't ask whether the spray is armed: onPress has just locked it, and such a test would leave
// it looking pressed after a quick release.
void Asthma_SprayPress::onRelease() {
    if (inAsthma()) {
        pressed_spray->hide();
        ownPicture().enable();
    } else {
        tween::moveToY(*pressed_spray, 0.97F, {.time = 0.2s});
    }
}

void Asthma_SprayPress::EnableSprayAgain() {
    arm(node());
    if (pressHint) pressHint->show();
}

void Asthma_SprayPress::SprayBack() {
    park(node(), *tray_spray, {.at = {-0.01F, 0.06F}});
    _moveTool->start(&TrayDrag::ToolBack, Seconds(0.2s));
    views().start(&SwitchScene::SwitchToCharScene, Seconds(0.5s));
}

void Asthma_Sucker::onStart() {
    // Both start transparent, so that enabling them in NerveAnimation shows nothing until their
    // fades begin.
    nerve2->colour.a = 0;
    nerve3->colour.a = 0;
}

void Asthma_Sucker::setWobbling(bool on) const {
    if (auto* wobble = node().find<AngleTween>()) wobble->setEnabled(on);
}

void Asthma_Sucker::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "SuckerCollider")) return;
    parkOn(other, {.at = {-0.18F, -1.4F}}, false);
    setWobbling(true);
    every(0.1s, 1.5s, &Asthma_Sucker::BulgeAnimationStart);
    start(&Asthma_Sucker::NerveAnimation);
    hideIfSet(hint);
}

// One run lasts 1 s. The move begins at 0.3 s and ends at 0.8 s, and at 1 s the bulge is shrunk to
// nothing and put back for the next run.
Routine Asthma_Sucker::BulgeAnimation() {
    const Ref<Node> moving = bulge;
    tween::scaleTo(*moving, 1, {.time = 0.5s});
    co_await wait(0.3s);
    tween::moveTo(*moving, {-0.39F, -0.6F}, {.time = 0.5s});
    co_await wait(0.7s);
    moving->setScale(0);
    moving->position = {-0.02F, 2.72F};
}

// Nerve 1 gives way to nerve 2 from 1.5 s to 3.5 s, and nerve 2 to nerve 3 from 5 s to 7 s. The
// tool then stops, so the last fade has had its full time.
Routine Asthma_Sucker::NerveAnimation() {
    surgerySound().PlaySuckSound();
    nerve2->enable();
    nerve3->enable();
    co_await wait(1.5s);
    fadeOwn(*nerve1, 0, 2s);
    fadeOwn(*nerve2, 1, 2s);
    co_await wait(3.5s);
    fadeOwn(*nerve2, 0, 2s);
    fadeOwn(*nerve3, 1, 2s);
    co_await wait(2s);
    surgerySound().stopSuckSound();
    // The repeating start has no end of its own here; without this call new bulges would go on
    // after the suction.
    cancel(&Asthma_Sucker::BulgeAnimationStart);
    setWobbling(false);
    toolBack(0.5s);
    finish(getNode("SuckerCollider"), {0, -0.15F});
}

void Asthma_Dryer::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "DryerCollider")) return;
    parkOn(other, {.at = {0, -2.34F}, .time = 0.5s, .angle = 0, .turnTime = 0.1s}, false);
    dryerParticle->node().show();
    dryerParticle->play();
    toolBack(4s);
    surgerySound().PlayDryerSound();
    hideIfSet(hint);
    // The routine outlives this call by 4 s, so it gets its own Ref to the node. Its wait matches
    // the 4 s given to toolBack.
    start(&Asthma_Dryer::PlayFinishParticles, Ref<Node>(other.node()));
}

Routine Asthma_Dryer::PlayFinishParticles(Ref<Node> target) {
    co_await wait(4s);
    dryerParticle->stop();
    finish(*target, {0, -0.15F});
    surgerySound().StopDryerSound();
}

} // namespace game::Kelvora
