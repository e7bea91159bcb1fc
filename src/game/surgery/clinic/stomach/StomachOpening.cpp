/*
 * Runs the stomach's opening tools, which count their hits or follow a timed routine. The stick
 * hands over to a second node, stick_inpos, which is armed in its place. The cotton is split in
 * two: Stomach_Cotton drags the ball, while Stomach_CottonCollision counts the rubbed spots and
 * locks the tray tool after the last. The totals that end the knife, laser and cotton steps start
 * at zero and are only read by these scripts, so they have to be set from outside.
 */
#include "game/surgery/clinic/stomach/StomachOpening.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/Swabs.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void Stomach_Knife::onTriggerEnter(Collider& other) {
    if (other.tag() != "KnifeColliderTag") return;
    other.disable();
    other.node().get<Visual>().enable();
    if (auto* marking = other.node().part(kLineMarking).find<Visual>()) marking->disable();
    // With total_collision at 3, cuts one and two return here and the third locks the knife. A
    // line's box went off above, so no line counts twice.
    if (++cut_no < total_collision) return;
    lock(node());
    start(&Stomach_Knife::KnifeBack);
    finish(other.node());
}

Routine Stomach_Knife::KnifeBack() {
    co_await wait(0.5s);
    tween::moveTo(node(), {0, 1}, {.time = 0.25s});
    // Just short of the 0.25s glide, so the pictures swap as the knife arrives.
    co_await wait(0.23s);
    MoveTool& drag = moveTool();
    drag.tray_img->enable();
    drag.moving_tool->hide();
    tween::fadeTo(stomach_full->node(), 0, {.time = 1s});
    for (const auto& line : knife_colliders->firstChildren(total_collision)) tween::fadeTo(*line, 0, {.time = 1s});
    toolsManager().ToolOut();
}

void Stomach_Stick::onStart() {
    TrayDrag::onStart();
    stick_inpos->get<Collider>().disable();
}

void Stomach_Stick::takeUp() {
    hand_.take(bareGrip());
    if (sideHints.at(due())) sideHints.at(due())->show();
    // Only the tissue that is due gets its box: index 0 first, index 1 once leftDone is set.
    colliders.at(due())->enable();
    setOwnCollider(false);
    stick_inpos->get<Collider>().enable();
    canMove = true;
}

void Stomach_Stick::onRelease() {
    if (!isArmed(node()) || !canMove) return;
    canMove = false;
    hand_.letGo(bareGrip());
    hideIfSet(sideHints.at(due()));
    colliders.at(due())->disable();
    stick_inpos->get<Collider>().disable();
}

void Stomach_Stick::ChangeImages() {
    Hand::swapBack(bareGrip());
    setOwnCollider(true);
    canMove = false;
}

void Stomach_Stick::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "tissue_right") && !isNamed(other, "tissue_left")) return;
    if (!isArmed(node())) return;
    other.disable();
    lock(node());
    // The picture in the hand goes over to the tissue and turns invisible, while stick_inpos shows
    // in its stead and is armed for the tap. With the tray tool locked, a later onRelease returns
    // early and does not undo this.
    Node& stick = *moving_tool;
    stick.setParent(other.node());
    stick.get<Visual>().disable();
    stick_inpos->get<Visual>().enable();
    const bool right = isNamed(other, "tissue_right");
    stick.scale = {right ? -1.F : 1.F, 1};
    tween::moveTo(stick, right ? Vec2{-0.75F, 1.5F} : Vec2{0.6F, 1.5F}, {.time = 0.5s});
    curr_colldier = other.node();
    leftDone = true;
    arm(*stick_inpos);
    node().position = returnPosition;
    if (auto* hint = other.node().part(kTargetHint).find<Visual>()) hint->disable();
    surgerySound().PlayCollisionSound();
    if (dragHint) dragHint->show();
}

void Stomach_Laser::onTriggerEnter(Collider& other) {
    if (other.tag() != "LaserColliderTag") return;
    Once.fill(0);
    current_insect = other.node().part(kGerm).get<Visual>();
}

void Stomach_Laser::onTriggerStay(Collider& other) {
    if (other.tag() != "LaserColliderTag" || !other.isEnabled()) return;
    current_insect = other.node().part(kGerm).get<Visual>();
    // Entered once per stay: the flag keeps later calls from stacking up more timers, until pause
    // clears it.
    if (!isCollided) {
        every(0.1s, 0.2s, &Stomach_Laser::StartBeamAnimation);
        every(0.1s, 0.2s, &Stomach_Laser::StartInsectAnimation);
        isCollided = true;
        surgerySound().PlayLaserSound();
    }
    if (current_insect->colour.a > 0) return;
    // Cleared: its box goes off for good, so that it is never counted again.
    ++total_killed;
    other.disable();
    pause();
    if (auto* mark = other.node().part(kSoreSpot).find<Visual>()) mark->disable();
    finish(other.node());
    if (total_killed != total_collisions) return;
    lock(node());
    toolBack(0.1s);
    Once.close();
}

void Stomach_Laser::onTriggerExit(Collider& other) {
    if (other.tag() == "LaserColliderTag") pause();
}

void Stomach_Laser::pause() {
    isCollided = false;
    cancel(&Stomach_Laser::StartBeamAnimation);
    cancel(&Stomach_Laser::StartInsectAnimation);
    // Ends animations that are still waiting, so that no late pass fades a germ after the laser
    // has left. A beam animation cut off between its two waits would leave the beam lit, hence the
    // disable below.
    stopRoutines();
    beam->disable();
    surgerySound().StopLaserSound();
}

Routine Stomach_Laser::BeamAnimation() {
    co_await wait(0.1s);
    beam->enable();
    co_await wait(0.1s);
    beam->disable();
}

Routine Stomach_Laser::InsectAnimation() {
    co_await wait(0.1s);
    // Ten passes of 0.1 clear a germ that starts opaque. With 4 germs each pass gives the bar
    // 0.025, which comes to 0.25 over one germ and 1 over all four.
    Once.fill(0.1F / static_cast<float>(total_collisions));
    current_insect->colour.a -= 0.1F;
    surgerySound().PlayInsectShootingSound();
}

void Stomach_Sucker::onTriggerEnter(Collider& other) {
    if (!isNamed(other, "SuckerCollider")) return;
    Node& hint = other.node().part(kPuddleHint);
    parkOn(other, {.at = {0.38F, -1}}, false);
    hint.hide();
    if (auto* wobble = node().find<AngleTween>()) wobble->enable();
    liquid = other.node().part(kLiquid);
    tween::scaleTo(*liquid, 0, {.time = 2s, .ease = Ease::Linear, .delay = 0.5s});
    start(&Stomach_Sucker::BulgeAnimation);
}

// Counted from its start, the first bulge grows at 0.3s, the second at 1.4s and the particles play
// at 2.3s, while the liquid shrinks from 0.5s to 2.5s; the tool is handed back at 3.23s.
Routine Stomach_Sucker::BulgeAnimation() {
    const TweenOptions grow{.time = 0.5s, .ease = Ease::Linear};
    surgerySound().PlaySuckSound();
    co_await wait(0.3s);
    tween::scaleTo(*bulge, 1, grow);
    co_await wait(0.4s);
    tween::moveToY(*bulge, -2, {.time = 1s});
    co_await wait(0.7s);
    tween::scaleTo(*bulge2, 1, grow);
    co_await wait(0.4s);
    tween::moveToY(*bulge2, -2, {.time = 1s});
    co_await wait(0.5s);
    finish(*liquid->parent(), {0.1F, 0.5F});
    if (auto* wobble = node().find<AngleTween>()) wobble->disable();
    surgerySound().stopSuckSound();
    co_await wait(0.5s);
    node().setParent(*moveTool().bottom_tray);
    tween::moveTo(node(), {0, 1}, {.time = 0.25s});
    co_await wait(0.23s);
    moveTool().tray_img->enable();
    moveTool().moving_tool->hide();
    co_await wait(0.2s);
    toolsManager().ToolOut();
}

void Stomach_Cotton::onStart() {
    TrayDrag::onStart();
    moving_tool->show();
}

Grip Stomach_Cotton::ballGrip() const {
    // Both held and inHand are the ball, so the hand moves the ball alone and the tool's own node
    // stays where it is.
    return {.held = *moving_tool, .inHand = *moving_tool, .home = returnPosition, .homeAngle = 0, .hints = hints};
}

void Stomach_Cotton::takeUp() {
    node().scale = {1, 1};
    hand_.take(ballGrip());
    moving_tool->scale = scale + Vec2(MyConstants::RESIZE_DIFF);
    moving_tool->setParent(*bottom_tray);
    canMove = true;
    tween::rotateTo(*moving_tool, kBallTurn, {.time = kGlideTime, .delay = kBallTurnDelay});
}

void Stomach_Cotton::onDrag() {
    if (isArmed(node()) && canMove) Hand::follow(*moving_tool);
}

void Stomach_Cotton::onRelease() {
    if (!isArmed(node())) return;
    // Home is in the tool's own units.
    moving_tool->setParent(node());
    hand_.letGo(ballGrip());
}

void Stomach_Cotton::ChangeImages() {
    if (tray_img) tray_img->enable();
    moving_tool->scale = scale;
}

void Stomach_CottonCollision::onTriggerEnter(Collider& other) {
    if (other.tag() != "CottonColliderTag" || !other.isEnabled()) return;
    if (!rubSpot(other, Once, total_collisions)) return;
    ++current_collision;
    ToolsManager::instance->PlayFinishParticles(other.node(), {0, 0});
    if (current_collision != total_collisions) return;
    // Locking the tray tool makes its onDrag and onRelease return early, which leaves the ball to
    // CottonBack; otherwise the finger would pull against the glide home.
    lock(*tray_cotton);
    start(&Stomach_CottonCollision::CottonBack);
    Once.close();
}

Routine Stomach_CottonCollision::CottonBack() {
    hand_.bringHome({.held = node(), .inHand = node(), .home = returnPosition, .homeAngle = 0}, *tray_cotton);
    co_await wait(0.5s);
    ToolsManager::instance->ToolOut();
}

} // namespace game::Kelvora
