/*
 * Drives an injection tool over its spots, passing control between the tray tool and its syringe.
 * A hit parks the syringe on the spot, posed by the spot's name, and makes it the thing to tap;
 * the tap plays the injection and shrinks the swelling. The syringe then glides back, and either
 * the tray tool is armed for another spot or, after kSpots injections, the tool is handed back.
 */
#include "game/surgery/clinic/throat/ThroatTools.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {
namespace {

/// Where the syringe rests on a spot, so that its needle meets it: the spot named "1" is reached from the right.
Pose injectionPose(const Node& spot) {
    if (spot.name() == "1") return {.at = {0.7F, -2.25F}, .time = 0.1s, .angle = -13, .turnTime = 0.1s};
    return {.at = {-1, -2}, .time = 0.1s, .angle = -60, .turnTime = 0.1s};
}

} // namespace

void Thorat_Injection::onStart() {
    TrayDrag::onStart();
    pictureBox().disable();
}

void Thorat_Injection::takeUp() {
    node().scale = {1, 1};
    hand_.take(grip());
    if (!keepsScale()) moving_tool->scale = Vec2(1 + MyConstants::RESIZE_DIFF);
    canMove = true;
    setOwnCollider(true);
}

void Thorat_Injection::letGo() {
    hand_.letGo(straightGrip());
    pictureBox().disable();
    setOwnCollider(false);
}

void Thorat_Injection::ChangeImages() {
    Hand::swapBack(grip());
    setOwnCollider(true);
    if (!keepsScale()) moving_tool->scale = {1, 1};
}

void Thorat_Injection::onTriggerEnter(Collider& other) {
    if (other.tag() != "InjectionColliderTag" || !other.isEnabled()) return;
    other.disable();
    lock(node());
    Node& spot = other.node();
    moving_tool->setParent(spot);
    inj_obj = spot.part(kSwelling);
    // The box stays off while the syringe is only being dragged; it goes on here together with the
    // arming, so that the tap can land.
    pictureBox().enable();
    arm(*moving_tool);
    node().position = returnPosition;
    const Pose pose = injectionPose(spot);
    tween::moveTo(*moving_tool, pose.at, {.time = pose.time});
    // The angle is in world space, so the pose holds however the spot itself is turned.
    tween::rotateTo(*moving_tool, *pose.angle, {.time = pose.turnTime, .space = Space::World});
    if (auto* hint = spot.part(kSwellingRing).find<Visual>()) hint->disable();
    showHints(false);
    if (pressHint) pressHint->show();
}

void Thorat_InjectionClick::onCreate() {
    // Looked up while the tray tool is still the parent; a hit moves the syringe under a spot.
    _injection = node().parent()->find<Thorat_Injection>();
    injection_2->colour.a = 0;
    injection_3->colour.a = 0;
}

void Thorat_InjectionClick::onPress() {
    if (!isArmed(node())) return;
    lock(node());
    start(&Thorat_InjectionClick::Inject);
    hideIfSet(injection().pressHint);
}

Routine Thorat_InjectionClick::Inject() {
    const TweenOptions fade{.time = 0.5s, .ease = Ease::Linear};
    ++current_collision;
    const Ref<Node> swelling = injection().inj_obj;
    surgerySound().PlayInjectionInsertSound();
    co_await wait(0.1s);
    tween::fadeTo(injection_1->node(), 0, fade);
    tween::fadeTo(injection_2->node(), 1, fade);
    co_await wait(0.51s);
    tween::fadeTo(injection_2->node(), 0, fade);
    tween::fadeTo(injection_3->node(), 1, fade);
    // Shorter than the running fade: the swelling starts to shrink 0.91s into the routine, while
    // the third picture is still coming in.
    co_await wait(0.3s);
    tween::scaleTo(*swelling, 0, fade);
    ToolsManager::instance->PlayFinishParticles(*swelling->parent(), {0, 0});
    start(&Thorat_InjectionClick::InjectionBack);
}

Routine Thorat_InjectionClick::InjectionBack() {
    co_await wait(1s);
    Thorat_Injection& tray = injection();
    park(node(), tray.node(), {.at = {0, 0}, .angle = 0});
    co_await wait(0.25s);
    const bool spent = current_collision == kSpots;
    // Changed before the tray picture is switched on, so that the spent tool is what appears in
    // the tray.
    if (spent && tray.spentTrayPicture) tray.node().get<Sprite>().picture = tray.spentTrayPicture;
    if (tray.tray_img) tray.tray_img->enable();
    if (spent) {
        ToolsManager::instance->ToolOut();
    } else {
        arm(tray.node());
        injection_1->colour.a = 1;
        injection_2->colour.a = 0;
        injection_3->colour.a = 0;
    }
    // Last, because this routine runs on the syringe's own script, which stops once its node is
    // hidden.
    node().hide();
}

} // namespace game::Kelvora
