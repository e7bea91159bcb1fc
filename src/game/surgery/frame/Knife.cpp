/*
 * Cuts the patient in two stages. The scalpel dragged from the tray locks itself on its target and
 * leaves its blade there, armed; downward strokes of the blade then stretch the cut to its full
 * length. After that the blade returns to its tray picture, and the tray is told that the tool is
 * done.
 */
#include "game/surgery/frame/Knife.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/frame/PatientIntro.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void Knife::onStart() {
    moving_tool = node().part(kInHand);
    _eye = findComponent<CharEye_SP>();
    StopEyeAnim();
}

void Knife::StopEyeAnim() {
    if (world().scenes.currentName() == "Stomach" && _eye) _eye->StopEyeAnim();
}

void Knife::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "KnifeCollider")) return;
    lock(node());
    other.disable();
    if (auto* blade = moving_tool->find<DragKnife>(); blade && blade->hintChild) blade->hintChild->show();
    if (Node* hint = other.node().optionalPart(hintChild())) hint->hide();
    park(*moving_tool, other.node(), bladePose());
    moving_tool->scale = {1, 1};
    arm(*moving_tool);
    node().position = trayToolAt();
    surgerySound().PlayCollisionSound();
}

// Looked up while the blade still hangs in the tray: after the hit, its parent is the target.
void DragKnife::onStart() { tray_knife = node().parent()->find<Sprite>(); }

void DragKnife::onDrag() {
    const Vec2 pointer = world().pointer.canvasPosition();
    const bool bloodCount = world().scenes.currentName() == "BloodCount";
    const float step = bloodCount ? 0.1F : 0.08F;
    const float growth = bloodCount ? 0.0361F : 0.08F;
    // Only a frame in which the pointer has moved down counts. From a cut at scale 0, 13 such
    // frames reach 1.04 and end the stroke; "BloodCount" needs 28.
    if (isArmed(node()) && pointer.y < LastPosition.y && cut->scale.y < 1) {
        node().position.y -= step;
        cut->scale.y += growth;
        surgerySound().PlayBodyCuttingSound();
        if (cut->scale.y >= 1) {
            lock(node());
            surgerySound().StopBodyCuttingSound();
            start(&DragKnife::KnifeBack);
        }
    }
    LastPosition = pointer;
}

void DragKnife::onRelease() { surgerySound().StopBodyCuttingSound(); }

Routine DragKnife::KnifeBack() {
    hideIfSet(hintChild);
    co_await wait(0.1s);
    // The parent is still the target here, so the burst comes before the blade changes parents.
    ToolsManager::instance->PlayFinishParticles(*node().parent(), {0, -1});
    node().setParent(tray_knife->node());
    tween::moveTo(node(), {0, 0}, {.time = 0.25s});
    co_await wait(0.25s);
    tray_knife->enable();
    node().get<Visual>().disable();
    co_await wait(0.2s);
    ToolsManager::instance->ToolOut();
}

} // namespace game::Kelvora
