/*
 * Ends the visit when the plaster is dropped on the needle's mark: it locks on, swells and shrinks
 * into place, then the effects and the smile show and the final scene loads. Touching another
 * collider does nothing.
 */
#include "game/ward/injection/SaniplastTool.h"

#include "game/shell/sound/SoundController.h"
#include "game/ward/hints/HintScripts.h"

namespace game {
namespace {

void popTo(Node& node, float scale, Seconds time) {
    tween::scaleTo(node, scale, {.time = time, .ease = Ease::Linear, .realTime = true});
}

} // namespace

void SaniplastTool::onTriggerEnter(Collider& other) {
    if (other.name() != "InjectionRedPoint") return;
    if (const auto* reference = injectionColl->node().find<HintObjectReference>()) reference->hintObject->hide();
    wardSound().checkTemperatureSound();
    log::debug("the plaster is on");
    lockOnto(other);
    node().position = other.node().position + kOffPoint;
    popTo(node(), 1.2F, 0.1s);
    start(&SaniplastTool::ToolDone);
}

Routine SaniplastTool::ToolDone() {
    co_await wait(0.1s);
    popTo(node(), 0.8F, 0.2s);
    // The 0.2 s shrink is over 0.1 s before the particles show. The scene changes 0.1 + 0.3 + 2 =
    // 2.4 s after the routine starts.
    co_await wait(0.3s);
    wardSound().DoneEffectSound();
    finishParticles->show();
    if (smile) smile->show();
    co_await wait(2s);
    log::debug("on to the thanks");
    _switchNextScene->switchtoFinalScene();
}

} // namespace game
