/*
 * Drags the two halves of the forceps into place in turn, then opens what they hold. Forceps
 * handles press, drag and release for whichever half is due, and ignores them while the tool is
 * not armed. When both halves hold, ForcepHalf::open starts the ForcepAnimation of the operation's
 * own subclass. Those routines move the halves and the tissue by timed tweens and tell the tools
 * manager that the tool is done.
 */
#include "game/surgery/frame/Forceps.h"

#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void Forceps::onStart() {
    if (!tray_img) tray_img = node().find<Sprite>();
    RetractorTray::onStart();
}

void Forceps::onPress() {
    if (!isArmed(node())) return;
    const auto hint = activeHint();
    // Set from s rather than added to the current scale, so repeated presses do not make the half
    // grow; ChangeImages puts s back.
    activeHalf().scale = s + Vec2(MyConstants::RESIZE_DIFF);
    takeHalf(heldGrip(hint));
}

void Forceps::onDrag() {
    if (isArmed(node())) followWithHalf();
}

void Forceps::onRelease() {
    if (!isArmed(node())) return;
    const auto hint = activeHint();
    hand_.letGo(heldGrip(hint));
}

void Forceps::ChangeImages() {
    // The empty list means that this swap hands over no target hints, unlike press and release,
    // which pass the active half's.
    Hand::swapBack(heldGrip({}));
    activeHalf().scale = s;
}

ToolsManager& ForcepHalf::toolsManager() const { return *ToolsManager::instance; }

void ForcepHalf::unmarkTarget(Node& target) const {
    // Both the hint part and its picture are optional; a target without them is left as it is.
    if (Node* hint = target.optionalPart(kTargetHint))
        if (auto* picture = hint->find<Visual>()) picture->disable();
}

ForcepCollision::ForcepCollision()
    : ForcepHalf({.halves = {{{"forcep_top", "ForcepColl_top", {0, 2.1F}},
                              {"forcep_bottom", "ForcepColl_bottom", {0, -2.1F}}}},
                  .heldScale = 0.85F}) {}

void ForcepCollision::beforeSecondHold() {
    if (auto* sprite = node().find<Visual>()) sprite->order -= 1;
}

Routine ForcepCollision::ForcepAnimation() {
    constexpr int kFadeSteps = 10;
    constexpr float kFadeStep = 0.1F;
    constexpr float kProblemFadeStep = 0.25F;
    co_await wait(1s);
    surgerySound().PlayPopupWooshSound();
    const TweenOptions opening{.time = 0.5s, .ease = Ease::Linear};
    tween::moveTo(*f_top, {0, 3}, opening);
    tween::moveTo(*f_bottom, {0, -3}, opening);
    tween::scaleTo(normal_eye->node(), Vec2(normal_eye->node().scale.x, 1.5F), opening);
    tween::scaleTo(eye_strech->node(), Vec2(eye_strech->node().scale.x, 1), opening);
    // Ten steps of 0.1 carry the alpha through a full 1, and ten waits of 0.05 s match the 0.5 s
    // of the opening tweens. Change the step count, the step size and the wait together.
    for (int step = 0; step < kFadeSteps; ++step) {
        normal_eye->colour.a -= kFadeStep;
        eye_strech->colour.a += kFadeStep;
        co_await wait(0.05s);
    }
    surgerySound().PlayInfectionAppears();
    // The list needs at least five entries: the first four pop up in turn, while the fifth is the
    // redness, which gains 4 x 0.25 = 1 of alpha alongside them.
    auto& redness = problems.at(4)->get<Visual>();
    for (int k = 0; k < 4; ++k) {
        redness.colour.a += kProblemFadeStep;
        tween::scaleTo(*problems.at(k), 1, {.time = 0.3s, .ease = Ease::OutBack});
        if (k < 3) co_await wait(0.1s);
    }
    co_await wait(0.6s);
    toolsManager().ToolOut();
    surgerySound().particlesEffect();
}

ForcepCollision_Blood::ForcepCollision_Blood()
    : ForcepHalf({.halves = {{{"forcep_right", "ForcepColl_right", {0.65F, 0}},
                              {"forcep_left", "ForcepColl_left", {-0.65F, 0}}}},
                  .turn = 85,
                  .heldScale = 0.34F}) {}

Routine ForcepCollision_Blood::ForcepAnimation() {
    co_await wait(1s);
    const TweenOptions opening{.time = 0.7s};
    tween::moveToX(*f_top, 0.9F, opening);
    tween::moveToX(*f_bottom, -0.95F, opening);
    tween::scaleTo(*cut, Vec2(1, cut->scale.y), opening);
    findComponent<SwitchScene>()->start(&SwitchScene::SwitchToZoomScene_2, Seconds(0.1s));
    // The parent is taken before ToolOut, so the particles' place does not depend on what that
    // call does to this node.
    const Ref<Node> held = node().parent();
    toolsManager().ToolOut();
    toolsManager().PlayFinishParticles(*held, {0, 0});
}

ForcepCollision_Stomach::ForcepCollision_Stomach()
    : ForcepHalf({.halves = {{{"forcep_right", "ForcepColl_right", {0.65F, 0}},
                              {"forcep_left", "ForcepColl_left", {-0.65F, 0}}}},
                  .heldScale = 0.34F}) {}

void ForcepCollision_Stomach::spread(float x, float cutWidth) const {
    const TweenOptions move{.time = 0.7s};
    tween::moveToX(*f_top, x, move);
    tween::moveToX(*f_bottom, -x, move);
    tween::scaleTo(*cut, Vec2(cutWidth, cut->scale.y), move);
}

Routine ForcepCollision_Stomach::ForcepAnimation() {
    co_await wait(1s);
    spread(0.75F, 1);
    constexpr Seconds kSwitchDelay = 0.1s;
    findComponent<SwitchScene>()->start(&SwitchScene::SwitchToZoomScene, Seconds(kSwitchDelay));
    toolsManager().ToolOut();
    surgerySound().particlesEffect();
    surgerySound().PlayCutOpen();
    // The confetti is for the opened tummy, and ends with its view instead of drifting over the inside.
    const Ref<Particles> confetti = toolsManager().wellDoneParticles;
    confetti->play();
    // The delayed call belongs to the tools manager and holds its own copy of the reference, since
    // this routine ends long before it fires. Disabling and then enabling leaves the particles
    // ready for another play.
    toolsManager().after(kSwitchDelay + SwitchScene::kSpriteFadeCovers, [confetti] {
        confetti->disable();
        confetti->enable();
    });
    toolsManager().PlayFinishParticles(*forParticles, {0, 0});
}

Routine ForcepCollision_Stomach::ForcepBack() {
    co_await wait(0.5s);
    spread(0.65F, 0.2F);
    // This wait equals the 0.7 s of the tweens in spread, so the halves fly off to 6 and -6 only
    // after the cut has narrowed to 0.2.
    co_await wait(0.7s);
    tween::moveToX(*f_top, 6, {.time = 0.5s});
    tween::moveToX(*f_bottom, -6, {.time = 0.5s});
    surgerySound().PlayPopupWooshSound();
}

} // namespace game::Kelvora
