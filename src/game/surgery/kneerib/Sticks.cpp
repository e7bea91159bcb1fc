/*
 * Moves tissue aside and back with a stick that is first placed by a hit and then dragged where it
 * stands. The knee stick remains in the wound for both passes, and isTissueRemoved tells its drag
 * which pass it is in. The rib stick is split in two: G2_D_Stick places it and brings it back,
 * while G2_D_StickAnimation takes the drag, moves the tissue and records what is done. The two rib
 * tables are keyed by target node name, so a renamed target must be changed in both.
 */
#include "game/surgery/kneerib/Sticks.h"

#include "game/surgery/frame/KneeRibViews.h"
#include "game/surgery/kneerib/Forceps.h"

#include <algorithm>

namespace game::Kelvora {
namespace {

constexpr Seconds kPush = 0.2s;

} // namespace

G1_D_Stick::G1_D_Stick() : UiStepTool({.colliderOffAtStart = true, .dragNeedsHold = true, .colliderWhileHeld = true}) {}

void G1_D_Stick::onStart() {
    UiStepTool::onStart();
    stick_inpos = moving_tool->part(kStickPlaced);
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
    // The drag now belongs to the placed stick: JhilriDrag acts only while this node is armed,
    // whereas the tool itself stays locked.
    Kelvora::arm(*stick_inpos);
    unmark(target.node());
    showHints(hints, false);
    surgerySound().PlayForcepAttach();
    if (pressHint) pressHint->show();
}

void G1_D_Stick::push(Vec2 stickTo, Vec2 tissueTo) const {
    const TweenOptions linear{.time = kPush, .ease = Ease::Linear};
    tween::moveTo(node(), stickTo, linear);
    tween::moveTo(*tissue, tissueTo, linear);
    // Ends the pass. Without the lock the next drag event would run straight on into the second
    // pass; the stick has to be armed again before that one can start.
    Kelvora::lock(*stick_inpos);
    surgerySound().PlayRemoveVeins();
    if (pressHint) pressHint->hide();
}

void G1_D_Stick::JhilriDrag() {
    if (!Kelvora::isArmed(*stick_inpos)) return;
    if (!isTissueRemoved) {
        isTissueRemoved = true;
        push(kPushedOut, {-130, 0});
        _toolsmanager->TrayBack();
        return;
    }
    if (auto* pulse = stick_inpos->find<ScaleTween>()) pulse->disable();
    // The pulse may have stopped at any size, so the scale is set back by hand.
    stick_inpos->setScale(1);
    push(kPlaced, {0, 0});
    // Starts at 0.5 s, well after the 0.2 s push has put the tissue back.
    tween::moveToX(node(), 500, {.time = kPush, .ease = Ease::Linear, .delay = 0.5s});
    _forceps = findComponent<G1_D_ForcepCollision>();
    _forceps->StrecherBack();
}

// The rib stick.

namespace {

struct TissueTarget {
    std::string name;
    Vec2 pose;
    bool mirrored;
};

const std::array<TissueTarget, 4> kRibTargets{{
    {"tissueColl_top", {-40, 170}, false},
    {"tissueColl_bottom", {25, 170}, true},
    {"tissueBack_top", {45, 170}, true},
    {"tissueBack_bottom", {-60, 170}, false},
}};

// What one drag does: flag is the member it sets, upper picks which tissue moves to tissueX, and
// check runs afterwards to see whether the pass is complete.
struct TissueMove {
    std::string target;
    bool G2_D_StickAnimation::*flag;
    Vec2 stickTo;
    bool upper;
    float tissueX;
    Seconds time;
    void (G2_D_StickAnimation::*check)();
};

// The first two rows take the tissues out, the last two put them back. For "tissueColl_top" the
// stick, placed at x -40, goes to -220 while the upper tissue moves to x -265.
const std::array<TissueMove, 4> kRibMoves{{
    {"tissueColl_top",
     &G2_D_StickAnimation::isTopRemoved,
     {-220, 170},
     true,
     -265,
     0.3s,
     &G2_D_StickAnimation::CheckTissueRemove},
    {"tissueColl_bottom",
     &G2_D_StickAnimation::isBottomRemoved,
     {225, 170},
     false,
     325,
     0.5s,
     &G2_D_StickAnimation::CheckTissueRemove},
    {"tissueBack_bottom",
     &G2_D_StickAnimation::isBottomBack,
     {-270, 170},
     false,
     98,
     0.5s,
     &G2_D_StickAnimation::CheckTissueBack},
    {"tissueBack_top",
     &G2_D_StickAnimation::isTopBack,
     {270, 170},
     true,
     -33,
     0.5s,
     &G2_D_StickAnimation::CheckTissueBack},
}};

} // namespace

G2_D_Stick::G2_D_Stick() : UiStepTool({.colliderOffAtStart = true, .colliderWhileHeld = true}) {}

void G2_D_Stick::onStart() {
    UiStepTool::onStart();
    hints = {hint_1, hint_top, hint_bottom};
}

std::vector<Ref<Node>> G2_D_Stick::pressHints() const {
    if (!tissueRemoved) return {hint_1};
    return {hint_top, hint_bottom};
}

void G2_D_Stick::onPress() {
    if (dragHint) dragHint->hide();
}

void G2_D_Stick::onHit(Collider& target) {
    const auto* const found = std::ranges::find(kRibTargets, target.node().name(), &TissueTarget::name);
    if (found == kRibTargets.end()) return;
    lock();
    target.disable();
    trigger().disable();
    enter(target.node());
    tween::moveTo(node(), found->pose, {.time = 0.2s});
    // Flips the stick for targets on the other side; ChangeImages sets the scale back to 1.
    if (found->mirrored) node().scale = {-1, 1};
    if (target.node().name().starts_with("tissueColl")) {
        if (hint_1) hint_1->hide();
    } else {
        unmark(target.node());
    }
    stick_inpos->show();
    moving_tool->get<Image>().disable();
    Kelvora::arm(*stick_inpos);
    surgerySound().PlayCollisionSound();
    if (dragHint) dragHint->show();
}

void G2_D_Stick::StickBack() {
    // Played before the return starts, while the stick's parent is still the target it was placed
    // on.
    finishParticles(*node().parent());
    moveReturn();
}

// Undoes what onHit changed, so the same stick can be placed again: placed picture off, tool
// picture on, no mirroring, trigger on.
void G2_D_Stick::ChangeImages() {
    UiStepTool::ChangeImages();
    stick_inpos->hide();
    moving_tool->get<Image>().enable();
    node().setScale(1);
    trigger().enable();
}

void G2_D_StickAnimation::onStart() {
    _stickScript = findComponent<G2_D_Stick>();
    _toolsManager = findComponent<ToolsManager_2>();
    _forcep = findComponent<G2_D_ForcepCollision>();
    _surgeryManager = findComponent<RibSugery_Manager>();
}

void G2_D_StickAnimation::StickDrag() {
    if (!Kelvora::isArmed(node())) return;
    // The placed stick's tray object hangs under the target it hit, so this parent's name tells
    // which tissue to move.
    coll = stick_parent->parent();
    if (_stickScript->dragHint) _stickScript->dragHint->hide();
    const auto* const move = std::ranges::find(kRibMoves, coll->name(), &TissueMove::target);
    if (move == kRibMoves.end()) return;
    // Locked only once a row is found, and then at once, so that further drag events don't repeat
    // the move.
    Kelvora::lock(node());
    this->*(move->flag) = true;
    tween::moveTo(*stick_parent, move->stickTo, {.time = move->time});
    Node& tissue = move->upper ? *tissue_upper : *tissue_lower;
    tween::moveTo(tissue, {move->tissueX, tissue.position.y}, {.time = move->time});
    // The longest move in the table takes 0.5 s, so the check comes no earlier than the tissue's
    // arrival.
    after(0.5s, move->check);
    _stickScript->after(0.5s, &G2_D_Stick::StickBack);
    surgerySound().PlayRemoveVeins();
}

void G2_D_StickAnimation::rearmStick() const {
    Kelvora::arm(*stick_parent);
    stick_parent->get<Collider>().enable();
}

void G2_D_StickAnimation::CheckTissueRemove() {
    // The order of the tissues is free. With the top moved first, isBottomRemoved is still false
    // and the stick is re-armed; the bottom then completes the pass.
    if (!isTopRemoved || !isBottomRemoved) return rearmStick();
    _toolsManager->after(0.8s, &UiToolTray::TrayBack);
    tissueBackColls->show();
    if (hint) hint->disable();
    // From here on pressHints offers the two rings of the second pass in place of hint_1.
    _stickScript->tissueRemoved = true;
}

void G2_D_StickAnimation::CheckTissueBack() {
    // The way back has flags of its own, because those of the first pass are still true and would
    // end it after one tissue.
    if (!isTopBack || !isBottomBack) return rearmStick();
    _surgeryManager->SwitchToCharScene();
    _toolsManager->after(0.8s, &UiToolTray::TrayBack);
    _forcep->StrecherBack();
}

} // namespace game::Kelvora
