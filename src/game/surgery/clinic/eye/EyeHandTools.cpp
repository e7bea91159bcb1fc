/*
 * Takes the eye's syringe, tweezer and dropper from first touch to the tray's ToolOut. The syringe
 * and the tweezer are dragged until their armed node enters the collider with the expected name,
 * which locks and parks them; the tweezer then animates at once, while the syringe waits for a
 * tap. The dropper answers presses, one drop each, and re-arms itself until the second drop.
 * Arming and locking decide which input counts, so a step must lock before its animation and arm
 * only what may be touched next.
 */
#include "game/surgery/clinic/eye/EyeHandTools.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/Dropper.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {
ToolsManager& EyeInjection::toolsManager() const { return *ToolsManager::instance; }

void EyeInjection::onStart() {
    TrayDrag::onStart();
    // The later two pictures wait at alpha 0 for the cross-fades of InjectionAnimation_E.
    injection_2->colour.a = 0;
    injection_3->colour.a = 0;
}

void EyeInjection::onPress() {
    // Once parked, the node is locked, so this press begins the injecting tap and the hint can go;
    // while the node is armed the hint is left alone.
    if (!isArmed(node()) && pressHint) pressHint->hide();
    TrayDrag::onPress();
}

void EyeInjection::takeUp() {
    node().scale = {1, 1};
    TrayDrag::takeUp();
    setOwnCollider(true);
}

void EyeInjection::letGo() {
    TrayDrag::letGo();
    showHints(false);
    // Undoes what takeUp and ChangeImages switch on, so a syringe that was let go cannot set off
    // the boil's collider.
    setOwnCollider(false);
    canMove = false;
}

void EyeInjection::ChangeImages() {
    TrayDrag::ChangeImages();
    moving_tool->scale = {1, 1};
    setOwnCollider(true);
    canMove = true;
}

void EyeInjection::onTriggerEnter(Collider& other) {
    if (other.node().name() != "BoilParent" || !isArmed(node())) return;
    other.disable();
    // The armed state passes from the node to moving_tool. onTap asks for exactly that pair, so a
    // tap before parking does nothing.
    lock(node());
    park(node(), other.node(), {.at = {0.9F, 1.65F}, .time = 0.1s, .angle = 120, .turnTime = 0.5s});
    arm(*moving_tool);
    boil = other.node().part(kBoil);
    showHints(false);
    if (pressHint) pressHint->show();
}

void EyeInjection::onTap() {
    if (isArmed(node()) || !isArmed(*moving_tool)) return;
    if (pressHint) pressHint->hide();
    start(&EyeInjection::InjectionAnimation_E);
}

Routine EyeInjection::InjectionAnimation_E() {
    const TweenOptions fade{.time = 0.5s, .ease = Ease::Linear};
    surgerySound().PlayInjectionInsertSound();
    // A second tap now fails the test in onTap, so the injection cannot start twice.
    lock(*moving_tool);
    tween::fadeTo(injection_1->node(), 0, fade);
    tween::fadeTo(injection_2->node(), 1, fade);
    // Slightly longer than the 0.5 s fade, so injection_2 has fully appeared before it is faded
    // out again.
    co_await wait(0.51s);
    tween::fadeTo(injection_2->node(), 0, fade);
    tween::fadeTo(injection_3->node(), 1, fade);
    co_await wait(0.51s);
    surgerySound().PlayEmptyInjection();
    tween::scaleTo(*boil, 0, {.time = 1s, .ease = Ease::Linear});
    // The boil is gone after 1 s; the pearl starts at 1.2 s, the moment InjectionBack takes the
    // syringe away.
    tween::scaleTo(*pearl, 1, {.time = 0.3s, .ease = Ease::OutBack, .delay = 1.2s});
    after(1.2s, &EyeInjection::InjectionBack);
}

void EyeInjection::InjectionBack() {
    Grip home = grip();
    home.homeAngle = 0;
    home.turnSpace = Space::World;
    hand_.bringHome(home, *bottom_tray, kWayBack);
    toolsManager().PlayFinishParticles(getNode("BoilParent"), {0, 0});
    toolsManager().after(0.5s, &ToolsManager::ToolOut);
}

void Eye_Tweezer::takeUp() {
    node().scale = {1, 1};
    TrayDrag::takeUp();
    tween::rotateTo(*moving_tool, 0, {.time = kGlideTime});
}

void Eye_Tweezer::letGo() {
    TrayDrag::letGo();
    tween::rotateTo(*moving_tool, -108, {.time = kGlideTime});
}

void Eye_Tweezer::ChangeImages() {
    TrayDrag::ChangeImages();
    moving_tool->scale = {1, 1};
}

void Eye_Tweezer::onTriggerEnter(Collider& other) {
    if (other.node().name() != "TweezerCollider" || !isArmed(node())) return;
    other.disable();
    lock(node());
    park(node(), other.node(), {.at = {-0.04F, -1.2F}, .time = 0.1s});
    showHints(false);
    tissue1->disable();
    tissue2->show();
    moving_tool->get<Visual>().disable();
    tweezer_closed->show();
    if (auto* hint = other.node().part(kSoreUnderFlake).find<Visual>()) hint->disable();
    surgerySound().PlayBoneCollision();
    surgerySound().PlayLensRemove();
    start(&Eye_Tweezer::TweezerAnimation2);
}

Routine Eye_Tweezer::TweezerAnimation2() {
    co_await wait(0.2s);
    // Must come before setParent: afterwards the tissue's parent is the tweezer, no longer the
    // spot on the eye.
    ToolsManager::instance->PlayFinishParticles(*tissue2->parent(), {0, 0});
    tissue2->setParent(node());
    co_await wait(0.2s);
    tween::moveToX(node(), 8, {.time = 0.5s, .ease = Ease::Linear});
    co_await wait(0.2s);
    ToolsManager::instance->ToolOut();
}

// Takes about 1.06 s: 0.16 s to swell and fall, then ten fade steps with nine waits between them,
// so it ends as soon as the drop is invisible. It leaves the drop fallen and transparent; the
// caller must restore position, scale and colour before using it again.
Routine fallingDrop(Node& drop) {
    constexpr int kFadeSteps = 10;
    constexpr float kFadeStep = 0.1F;
    const Ref<Node> falling = drop;
    tween::scaleTo(drop, 1, {.time = 0.2s});
    co_await wait(0.1s);
    tween::moveToY(*falling, -1.45F, {.time = 0.05s});
    co_await wait(0.06s);
    auto& picture = falling->get<Visual>();
    for (int step = 0; step < kFadeSteps; ++step) {
        picture.colour.a -= kFadeStep;
        if (step + 1 < kFadeSteps) co_await wait(0.1s);
    }
}

void Eye_DropperClick::onCreate() { pearl_color = pearl->colour; }

void Eye_DropperClick::onPress() {
    if (!isArmed(node())) return;
    start(&Eye_DropperClick::PutDrop);
    lock(node());
    if (pressHint) pressHint->hide();
}

void Eye_DropperClick::onRelease() {
    // Only a release that ends a squeeze; the dropper may meanwhile have gone back to the tray.
    if (!dropper_pressed->isShown()) return;
    ownPicture().enable();
    dropper_pressed->hide();
}

Routine Eye_DropperClick::PutDrop() {
    constexpr int kPearlSteps = 5;
    constexpr float kPearlStep = 0.1F;
    surgerySound().PlayDropperSound();
    ownPicture().disable();
    dropper_pressed->show();
    co_await fallingDrop(*drop);
    co_await wait(0.1s);
    for (int step = 0; step < kPearlSteps; ++step) {
        // Each drop takes 0.5 off the alpha, so a pearl that starts opaque is gone after two. The
        // running value lives in pearl_color, copied from the pearl in onCreate.
        pearl_color.a -= kPearlStep;
        pearl->colour = pearl_color;
        co_await wait(0.1s);
    }
    drop->position = dropPos;
    // Scaled to nothing before its colour returns, so the restored drop stays unseen until the
    // next squeeze.
    drop->scale = {0, 0};
    drop->get<Visual>().colour = kWhite;
    ++drop_no;
    // After the first drop drop_no is 1 and the dropper is armed again; after the second it stays
    // locked and goes back.
    if (drop_no < 2) {
        arm(node());
        if (pressHint) pressHint->show();
        co_return;
    }
    co_await wait(0.5s);
    ToolsManager::instance->PlayFinishParticles(getNode("broken_boil"), {0, 0});
    start(&Eye_DropperClick::DropperBack);
}

Routine Eye_DropperClick::DropperBack() {
    Dropper& dropper = *findComponent<Dropper>();
    const Ref<ToolsManager> tray = ToolsManager::instance;
    const Ref<SwitchScene> views = findComponent<SwitchScene>();
    node().setParent(dropper.node());
    tween::moveTo(node(), {0, 0}, {.time = 0.25s});
    co_await wait(0.25s);
    if (dropper.tray_img) dropper.tray_img->enable();
    ownPicture().disable();
    views->start(&SwitchScene::SwitchToCharScene, Seconds(0.5s));
    co_await wait(1s);
    tray->ToolOut();
}

} // namespace game::Kelvora
