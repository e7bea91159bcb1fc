/*
 * Turns repeated entries into a target into a growing stain, and a finished stain into a
 * hand-over. A matching entry raises CottonAlpha, which drives both the picture's alpha and the
 * optional bar. Reaching 1 locks the tool and starts MoveBack, which fades the stain, waits for
 * the glide home and calls the virtual handOver.
 */
#include "game/ward/bloodsample/RubTool.h"

#include "game/shell/hud/ProgressBar.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/ward/hints/HintScripts.h"

namespace game {
namespace {

void showReferencedHint(const Node& owner, bool shown) {
    if (const auto* reference = owner.find<HintObjectReference>()) reference->hintObject->setShown(shown);
}

} // namespace

void RubTool::onStart() {
    WardTool::onStart();
    setStain(0);
    medicine->enable();
}

void RubTool::setStain(float alpha) const {
    medicine->crossFade(alpha, 0s);
    if (auto* bar = medicine->node().find<ProgressBar>()) bar->UpdateBarFill(alpha);
}

void RubTool::onTriggerEnter(Collider& other) {
    if (other.name() != traits_.target) return;
    showReferencedHint(medicine->node(), true);
    wardSound().cottunRubSound();
    CottonAlpha += kPerEntry;
    setStain(CottonAlpha);
    // At 0.08 an entry, twelve entries give about 0.96 and return here; the thirteenth gives about
    // 1.04 and goes on.
    if (CottonAlpha < 1) return;

    // Only the counter restarts here; the stain stays visible until MoveBack fades it.
    CottonAlpha = 0;
    showReferencedHint(traits_.hidesTargetHint ? other.node() : medicine->node(), false);
    lockOnto(other);
    wardSound().DoneEffectSound();
    finishParticles->show();
    start(&RubTool::MoveBack);
}

Routine RubTool::MoveBack() {
    surgerySound().PlayAppreciateSound();
    co_await wait(0.3s);
    medicine->crossFade(0, traits_.stainFade);
    co_await goHome();
    handOver();
}

void RubTool::handOver() { armNextTool(); }

void RubTool::armNextTool() const {
    nextTool->canMoveEnable();
    if (nextToolHint) nextToolHint->show();
}

} // namespace game
