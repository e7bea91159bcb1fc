/*
 * Supplies the shared effects of the run as timed routines. NextToolAnimate starts an endless
 * pulse and unlocks the tool during it. ButtonViberation swells a node and shrinks it again with
 * one tween component, then leaves the removal to ButtonTweenDestroy; tweenDestroy is false from
 * one to the other.
 */
#include "game/blooddraw/BloodDrawScript.h"

#include "game/shell/sound/SurgerySoundController.h"

namespace game {
namespace {

constexpr Vec2 kBumpSize{1.2F, 1.2F};
constexpr Seconds kBumpTime = 0.1s;

} // namespace

void BloodDrawScript::onStart() { MSState = getNode("SoundEffects").get<SoundEffectPlay>(); }

void BloodDrawScript::appreciate() { surgerySound().PlayAppreciateSound(); }

void BloodDrawScript::pulseForever(Node& node, float size, Seconds time, std::optional<Ease> ease) {
    tween::scaleTo(node, size, {.time = time, .ease = ease, .loop = Loop::PingPong});
}

void BloodDrawScript::aimHint(Vec2 from, Vec2 to, std::optional<Seconds> time) {
    auto& sweep = handHint().get<PositionTween>();
    sweep.from = from;
    sweep.to = to;
    // Without a time the sweep keeps whatever duration it had, including one set by an earlier
    // call.
    if (time) sweep.duration = *time;
    sweep.restart();
}

Routine BloodDrawScript::NextToolAnimate(Ref<Node> obj) {
    co_await wait(0s);
    pulseForever(*obj, kBumpSize.x, 0.2s, {});
    co_await wait(0.5s);
    // The tool stays locked for the first half-second of its pulse.
    kTrayTags.arm(*obj);
    obj->get<Image>().colour = kWhite;
}

Routine BloodDrawScript::ButtonViberation(Ref<Node> obj) {
    co_await wait(0.02s);
    if (guardsBumps && !tweenDestroy) co_return;
    tweenDestroy = false;
    auto& bump = obj->add<ScaleTween>(Vec2(1, 1), kBumpSize, TweenTiming{.duration = kBumpTime, .realTime = false});
    // Waits as long as the swell lasts, so that the reverse starts from about full size.
    co_await wait(kBumpTime);
    bump.playReverse();
    start(&BloodDrawScript::ButtonTweenDestroy, obj);
}

Routine BloodDrawScript::ButtonTweenDestroy(Ref<Node> gobject) {
    co_await wait(kBumpTime);
    // The node may have gone during the wait. The flag is set either way, or a script that guards
    // its bumps would drop all later ones.
    if (auto* bump = gobject ? gobject->find<ScaleTween>() : nullptr) bump->remove();
    tweenDestroy = true;
}

} // namespace game
