/*
 * Holds the tray effects that work on a node given by the caller: the pulse of a new tool, the
 * finish burst and the pop of a piece. The two routines note the node's scale before they change
 * it, and check after each wait that the node is still there.
 */
#include "game/surgery/frame/TrayEffects.h"

#include "game/shell/sound/SurgerySoundController.h"

namespace game::Kelvora {
namespace {

void whiten(Node& tool) {
    if (auto* picture = tool.find<Visual>()) picture->colour = kWhite;
}

} // namespace

Routine pulseTool(Ref<Node> tool, ArmingPulse pulse, Ref<Particles> sparkles) {
    if (sparkles) sparkles->play();
    // The tool must exist at the call; only later is it checked. Its scale is read before the
    // tween starts to change it.
    const Vec2 noted = tool->scale;
    const Vec2 top = pulse.size ? Vec2(*pulse.size) : noted + Vec2(pulse.growth);
    auto& swell = tool->add<ScaleTween>(noted, top, TweenTiming{.duration = ArmingPulse::kLeg, .loop = Loop::PingPong});
    surgerySound().PlayToolIndicationSound();
    // Capped at the pulse's length, so the two waits together make 0.6 s: a whiteAfter of 0.2 s
    // leaves 0.4 s for the second, and one of 0.6 s skips it.
    const Seconds whiteAfter = std::min(pulse.whiteAfter, ArmingPulse::kLength);
    if (whiteAfter > 0s) {
        co_await wait(whiteAfter);
        if (!tool) co_return;
    }
    whiten(*tool);
    if (whiteAfter < ArmingPulse::kLength) {
        co_await wait(ArmingPulse::kLength - whiteAfter);
        if (!tool) co_return;
    }
    swell.remove();
    if (pulse.end == ArmingPulse::End::Restored) tool->scale = noted;
    if (pulse.end == ArmingPulse::End::One) tool->setScale(1);
}

void burstFinishParticles(Particles& effect, Node& target, Vec2 at, FinishBurst burst) {
    const auto sounds = [] {
        surgerySound().particlesEffect();
        surgerySound().PlayAppreciateSound();
    };
    if (burst.soundsFirst) sounds();
    Node& node = effect.node();
    node.setParent(target);
    // Set after the change of parent, because `at` is measured from the target.
    node.position = at;
    if (!burst.keepsWorldSize) node.setScale(1);
    node.angle = 0;
    effect.play();
    if (!burst.soundsFirst) sounds();
}

Routine popScale(Ref<Node> piece, ScalePop pop) {
    const Vec2 noted = piece->scale;
    tween::scaleTo(*piece, noted + Vec2(pop.growth), {.time = pop.leg, .ease = Ease::Linear});
    // `top` counts from the start of the growth, so it should not be shorter than `leg`. The
    // routine ends as the shrink begins, not when it is over.
    co_await wait(pop.top);
    if (piece) tween::scaleTo(*piece, noted, {.time = pop.leg, .ease = Ease::Linear});
}

} // namespace game::Kelvora
