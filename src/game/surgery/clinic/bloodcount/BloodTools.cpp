/*
 * Drives the blood test: a tap on the hand opens the zoomed view, a dropper treats the spots, an
 * injection draws blood and a machine counts up a reading. Presses or named colliders start the
 * steps, and routines carry out their timing. The dropper keeps two counts, drops on the current
 * spot and spots done, which decide whether it is armed again, sent back to the tray or followed
 * by the next tool.
 */
#include "game/surgery/clinic/bloodcount/BloodTools.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/clinic/eye/EyeHandTools.h"
#include "game/surgery/frame/Dropper.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void Blood_TapHand::onPress() {
    // Later taps stop here, so the zoom and the first tool are started once.
    if (std::exchange(tapped_, true)) return;
    node().part(kTapHint).hide();
    findComponent<SwitchScene>()->start(&SwitchScene::SwitchToZoomScene, Seconds(0.1s));
    ToolsManager::instance->after(2s, &ToolsManager::FirstTool);
}

Dropper& Blood_DropperClick::dropper() const { return *findComponent<Dropper>(); }

void Blood_DropperClick::onPress() {
    if (!isArmed(node())) return;
    start(&Blood_DropperClick::PutDrop);
    // Keeps a second press from starting another drop while this one falls. PutDrop arms the
    // dropper again after the first drop, but not after the second.
    lock(node());
    hideIfSet(pressHint);
}

void Blood_DropperClick::onRelease() {
    // Only a release that ends a squeeze; the dropper may meanwhile have gone back to the tray.
    if (!dropper_pressed->isShown()) return;
    ownPicture().enable();
    dropper_pressed->hide();
}

Routine Blood_DropperClick::PutDrop() {
    ++drop_no;
    const Ref<Node> spot = dropper().dropper_obj;
    surgerySound().PlayDropperSound();
    ownPicture().disable();
    dropper_pressed->show();
    co_await fallingDrop(*drop);
    co_await wait(0.1s);
    // A spot takes two drops: the first fades it to half, the second to nothing.
    tween::fadeTo(*spot, drop_no == 1 ? 0.5F : 0, {.time = 1s});
    // Puts the drop back at its start, shrunk and white, so that the next squeeze can use the same
    // node.
    drop->position = dropPos;
    drop->scale = {0, 0};
    drop->get<Visual>().colour = kWhite;
    if (drop_no == 1) {
        arm(node());
        if (pressHint) pressHint->show();
        co_return;
    }
    ++current_collision;
    start(&Blood_DropperClick::DropperBack);
    ToolsManager::instance->PlayFinishParticles(*spot->parent(), {0, 0});
}

Routine Blood_DropperClick::DropperBack() {
    co_await wait(1s);
    Dropper& tray = dropper();
    // Its box is off on the way home, so that it can't take a spot that it passes, and stays off until the dropper
    // is taken up again, so that the press goes to the dropper.
    node().get<Collider>().disable();
    park(node(), tray.node(), {});
    co_await wait(0.25s);
    if (tray.tray_img) tray.tray_img->enable();
    ownPicture().disable();
    // After the last spot the tray stays unarmed and ToolOut follows in 1 s. Otherwise the tray is
    // armed and the drop count returns to 0, since the next spot needs two drops of its own.
    if (current_collision == total_collisions) {
        ToolsManager::instance->after(1s, &ToolsManager::ToolOut);
        co_return;
    }
    arm(tray.node());
    drop_no = 0;
}

void Blood_Injection::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "InjectionCollider")) return;
    parkOn(other, {.at = {0.5F, -1}});
    start(&Blood_Injection::InjectionAnimation, Ref<Node>(other.node()));
}

Routine Blood_Injection::InjectionAnimation(Ref<Node> target) {
    const TweenOptions fade{.time = 1s};
    surgerySound().PlayEmptyInjection();
    // Made transparent before they are enabled, or the later pictures would show at once over the
    // first. The pictures then cross-fade in turn, 1 s for each change.
    inj2->colour.a = 0;
    inj3->colour.a = 0;
    co_await wait(1s);
    inj2->enable();
    inj3->enable();
    tween::fadeTo(inj1->node(), 0, fade);
    tween::fadeTo(inj2->node(), 1, fade);
    co_await wait(1s);
    tween::fadeTo(inj2->node(), 0, fade);
    tween::fadeTo(inj3->node(), 1, fade);
    surgerySound().PlayBloodFlow();
    blood1->play();
    blood2->play();
    toolBack(2s);
    findComponent<SwitchScene>()->start(&SwitchScene::SwitchToCharScene_2, Seconds(3s));
    surgerySound().particlesEffect();
    finish(*target);
}

void Blood_Machine::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "MachineCollider")) return;
    parkOn(other, {.at = {-0.03F, -1.53F}});
    count = 0;
    start(&Blood_Machine::StartBloodCount);
    start(&Blood_Machine::ShowBlood);
    surgerySound().PlayAttachCounter();
}

Routine Blood_Machine::ShowBlood() {
    auto& blood = getNode("blood").get<Visual>();
    // Cleared before the picture is enabled, so that it fades in from nothing. This runs alongside
    // StartBloodCount, which doesn't wait for it.
    blood.colour.a = 0;
    co_await wait(0.5s);
    blood.enable();
    tween::fadeTo(blood.node(), 1, {.time = 3s});
}

Routine Blood_Machine::StartBloodCount() {
    constexpr float kTarget = 3.8F;
    constexpr int kBlinks = 4;
    co_await wait(1s);
    // The text is written before the step is added, so the readings begin 0.0, 0.1, 0.2, one every
    // 0.1 s, until the count is no longer below the target.
    while (count < kTarget) {
        co_await wait(0.1s);
        count_text->text = fmt::format("{:.1f}", count);
        count += 0.1F;
        surgerySound().PlayOneShotBloodCounter();
    }
    co_await wait(0.5s);
    count_text->colour = {1, 0, 0, 1};
    // Each blink is 0.3 s on and 0.3 s off, 2.4 s in all, and ends with the number enabled so that
    // it stays readable.
    for (int blink = 0; blink < kBlinks; ++blink) {
        co_await wait(0.3s);
        count_text->disable();
        co_await wait(0.3s);
        count_text->enable();
        surgerySound().PlayRedNumBlinkCounter();
    }
    co_await wait(1s);
    // The parent is read while the machine is still parked, before toolBack sends it away.
    finish(*node().parent());
    toolBack(0.1s);
}

} // namespace game::Kelvora
