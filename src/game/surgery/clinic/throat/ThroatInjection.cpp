/*
 * Gives two injections with one syringe, passing the arming back and forth. The tray tool carries
 * the syringe to an injection point, locks itself, hangs the syringe under the point and arms it
 * for a tap. The tap locks the syringe and runs Inject, then InjectionBack, which returns it to
 * the tray and either arms the tray tool for the second point or, after that one, calls ToolOut.
 */
#include "game/surgery/clinic/throat/ThroatInjection.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void Thorat_Injection::onStart() {
    TrayDrag::onStart();
    moving_tool->get<Collider>().disable();
}

void Thorat_Injection::takeUp() {
    node().scale = {1, 1};
    if (tray_img) tray_img->disable();
    moving_tool->show();
    if (!keepsScale()) moving_tool->scale = Vec2(1 + MyConstants::RESIZE_DIFF);
    showHints(true);
    canMove = true;
    setOwnCollider(true);
}

void Thorat_Injection::letGo() {
    tween::moveTo(node(), returnPosition, {.time = kGlideTime});
    after(kSwapDelay, &TrayDrag::ChangeImages);
    showHints(false);
    moving_tool->get<Collider>().disable();
    setOwnCollider(false);
}

void Thorat_Injection::ChangeImages() {
    if (tray_img) tray_img->enable();
    moving_tool->hide();
    setOwnCollider(true);
    if (!keepsScale()) moving_tool->scale = {1, 1};
}

void Thorat_Injection::onTriggerEnter(Collider& other) {
    if (other.tag() != "InjectionColliderTag" || !isArmed(node())) return;
    other.disable();
    lock(node());
    Node& syringe = *moving_tool;
    syringe.setParent(other.node());
    // The swelling has to be the point's first child and the hint its second; Inject later shrinks
    // what is stored here.
    inj_obj = other.node().child(0);
    syringe.get<Collider>().enable();
    arm(syringe);
    node().position = returnPosition;
    // Tip on the swelling, barrel out to that side, below the cheek.
    const bool first = other.node().name() == "1";
    tween::moveTo(syringe, first ? Vec2{-1.52F, -1.81F} : Vec2{1.52F, -1.81F}, {.time = 0.1s});
    tween::rotateTo(syringe, first ? -71.8F : 8.2F, {.time = 0.1s, .space = Space::World});
    if (auto* hint = other.node().child(1).find<Visual>()) hint->disable();
    if (pressHint) pressHint->show();
}

void Thorat_InjectionClick::onCreate() {
    // Stored now, while the syringe still hangs under the tray tool; after a hit its parent is the
    // injection point, and the lookup would no longer lead there.
    tray_ = injection();
    injection_2->colour.a = 0;
    injection_3->colour.a = 0;
}

void Thorat_InjectionClick::onPress() {
    if (!isArmed(node())) return;
    lock(node());
    start(&Thorat_InjectionClick::Inject);
    hideIfSet(tray_->pressHint);
}

Routine Thorat_InjectionClick::Inject() {
    const TweenOptions fade{.time = 0.5s, .ease = Ease::Linear};
    ++current_collision;
    const Ref<Node> swelling = tray_->inj_obj;
    surgerySound().PlayInjectionInsertSound();
    co_await wait(0.1s);
    tween::fadeTo(injection_1->node(), 0, fade);
    tween::fadeTo(injection_2->node(), 1, fade);
    // Slightly over the half-second fade, so the second picture is fully in before it starts to
    // fade out.
    co_await wait(0.51s);
    tween::fadeTo(injection_2->node(), 0, fade);
    tween::fadeTo(injection_3->node(), 1, fade);
    co_await wait(0.3s);
    tween::scaleTo(*swelling, 0, {.time = 0.5s, .ease = Ease::Linear});
    ToolsManager::instance->PlayFinishParticles(*swelling->parent(), {0, 0});
    start(&Thorat_InjectionClick::InjectionBack);
}

Routine Thorat_InjectionClick::InjectionBack() {
    co_await wait(1s);
    node().setParent(tray_->node());
    tween::moveTo(node(), {0, 0}, {.time = 0.25s});
    tween::rotateTo(node(), 0, {.time = 0.25s});
    co_await wait(0.25s);
    if (tray_->tray_img) tray_->tray_img->enable();
    // The count reaches 1, then 2: the first return arms the tray tool and resets the three
    // pictures, the second hands the tool back.
    if (current_collision == 2) {
        ToolsManager::instance->ToolOut();
    } else {
        arm(tray_->node());
        injection_1->colour.a = 1;
        injection_2->colour.a = 0;
        injection_3->colour.a = 0;
    }
    // Last, since this script rides on the syringe and stops with it.
    node().hide();
}

} // namespace game::Kelvora
