#include "game/surgery/kneerib/Sticks.h"

#include "game/surgery/kneerib/Forceps.h"

namespace game::Kelvora {
namespace {

constexpr Seconds kPush = 0.2s;

} // namespace

G1_D_Stick::G1_D_Stick() : UiStepTool({.colliderOffAtStart = true, .dragNeedsHold = true, .colliderWhileHeld = true}) {}

void G1_D_Stick::onStart() {
    UiStepTool::onStart();
    stick_inpos = moving_tool->child(0);
}

void G1_D_Stick::onHit(Collider& target) {
    if (target.node().name() != "StickCollider") return;
    lock();
    trigger().disable();
    enter(target.node());
    target.disable();
    tween::moveTo(node(), kPlaced, {.time = kPush});
    moving_tool->get<Image>().disable();
    stick_inpos->show();
    stick_inpos->tag = UiToolTray::kArmed;
    unmark(target.node());
    showHints(hints, false);
    sound().PlayForcepAttach();
    if (pressHint) pressHint->show();
}

void G1_D_Stick::push(Vec2 stickTo, Vec2 tissueTo) const {
    const TweenOptions linear{.time = kPush, .ease = Ease::Linear};
    tween::moveTo(node(), stickTo, linear);
    tween::moveTo(*tissue, tissueTo, linear);
    stick_inpos->tag = std::string(kUntagged);
    sound().PlayRemoveVeins();
    for (const Ref<Node>& shown : {pressHint, backHint})
        if (shown) shown->hide();
}

void G1_D_Stick::JhilriDrag() {
    if (stick_inpos->tag == kUntagged) return;
    if (!isTissueRemoved) {
        isTissueRemoved = true;
        push({-165, kPlaced.y}, {-130, 0});
        _toolsmanager->TrayBack();
        return;
    }
    if (auto* pulse = stick_inpos->find<ScaleTween>()) pulse->disable();
    stick_inpos->setScale(1);
    push(kPlaced, {0, 0});
    tween::moveToX(node(), 500, {.time = kPush, .ease = Ease::Linear, .delay = 0.5s});
    _forceps = findComponent<G1_D_ForcepCollision>();
    _forceps->StrecherBack();
}

} // namespace game::Kelvora
