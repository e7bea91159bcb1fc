/*
 * Sews the wound and pulls the tissues aside. Each needle hit locks the needle, plays one stitch
 * and either frees it for the next target or, after the last, sends it home. The stick works by
 * taps: each pulls away the tissue it hangs on and returns the stick to the tray tool, and once
 * both sides are gone the tray is told that the tool is done.
 */
#include "game/surgery/frame/Stitching.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/clinic/stomach/StomachOpening.h"
#include "game/surgery/frame/Forceps.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void Needle::onStart() {
    bottom_tray = node().parent();
    if (auto* forceps = findComponent<ForcepCollision_Stomach>()) forceps->start(&ForcepCollision_Stomach::ForcepBack);
}

void Needle::onTriggerEnter(Collider& other) {
    if (other.tag() != "NeedleColliderTag") return;
    if (auto* own = node().find<Collider>()) own->disable();
    other.disable();
    lock(node());
    park(node(), other.node(), {.at = {-0.03F, 0.33F}});
    // Counted before the routine starts, since the routine compares it to tell whether this was
    // the last stitch.
    ++current_collision;
    start(&Needle::SewAnimation, Ref<Node>(other.node()));
    moving_tool->get<Collider>().disable();
    if (auto* hint = other.node().part(kStitchHint).find<Visual>()) hint->disable();
    surgerySound().PlayStitchesSound();
}

// `sew` is taken by value because the routine runs on after the trigger call has returned.
Routine Needle::SewAnimation(Ref<Node> sew) {
    const TweenOptions turn{.time = 0.2s, .ease = Ease::Linear};
    co_await wait(0.1s);
    surgerySound().PlayStitchesSound();
    tween::rotateTo(node(), -40, turn);
    co_await wait(0.21s);
    tween::rotateTo(node(), 0, turn);
    co_await wait(0.2s);
    sew->part(kStitch).show();
    if (current_collision != total_collisions) {
        co_await wait(0.1s);
        // Back under the tray before it is armed, so that the needle no longer hangs on the
        // finished target. With three stitches this happens after the first two, 0.61s after each
        // hit; the third goes on to `toolBack`.
        node().setParent(*bottom_tray);
        arm(node());
        if (auto* own = node().find<Collider>()) own->enable();
        moving_tool->get<Collider>().enable();
        finish(*sew);
        co_return;
    }
    if (!std::exchange(allSewed, true)) {
        toolBack(0.2s);
        finish(*sew->parent());
    }
    finish(*sew);
}

void StickDrag::onPress() {
    if (!isArmed(node())) return;
    lock(node());
    RemoveTissue();
    hideIfSet(tray_stick->get<Stomach_Stick>().dragHint);
}

void StickDrag::RemoveTissue() {
    constexpr float kPullLeft = -5;
    constexpr float kPullRight = 6;
    // The stick has to hang two levels below the tissue, whose name decides the side.
    Node& tissue = *node().parent()->parent();
    const TweenOptions pull{.time = 0.5s, .ease = Ease::Linear};
    if (tissue.name() == "tissue_left") {
        isLeftRemoved = true;
        tween::moveTo(tissue, {kPullLeft, 0}, pull);
        start(&StickDrag::TissueBack);
    } else if (tissue.name() == "tissue_right") {
        isRightRemoved = true;
        tween::moveTo(tissue, {kPullRight, 0}, pull);
        start(&StickDrag::TissueBack);
    }
    // Burst on the tissue's parent, which does not slide away with it.
    ToolsManager::instance->PlayFinishParticles(*tissue.parent(), {0, 0});
}

Routine StickDrag::TissueBack() {
    surgerySound().PlayRemoveVeins();
    // Outlasts the 0.5s pull; the next wait likewise covers the 0.25s glide of `park`, so the
    // pictures are swapped when the stick is at rest.
    co_await wait(0.8s);
    park(*moving_tool, *tray_stick, {.at = {0, 1}});
    co_await wait(0.26s);
    moving_tool->get<Visual>().enable();
    tray_stick->get<Visual>().enable();
    node().get<Visual>().disable();
    node().get<Collider>().enable();
    // The sides may go in either order. After the first, the stick and its tray tool are armed
    // again for the other.
    if (isLeftRemoved && isRightRemoved) {
        ToolsManager::instance->ToolOut();
    } else {
        arm(node());
        arm(*tray_stick);
        tray_stick->get<Collider>().enable();
    }
    // Last, since this script rides on the stick and stops with it.
    moving_tool->hide();
}

} // namespace game::Kelvora
