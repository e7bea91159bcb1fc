/*
 * Turns each contact of a cotton swab with a dirt spot into one step of cleaning. The sprite swab
 * sends its contacts through rubSpot, which feeds the step bar and dims the spot, while the canvas
 * swab dims its spots itself. Both count cleared spots and, when the count equals
 * total_collisions, lock themselves and send the tool back. A cleared spot's collider is disabled,
 * so it cannot be counted twice.
 */
#include "game/surgery/frame/Swabs.h"

#include "game/shell/hud/ProgressBar.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/ToolsManager.h"

namespace game::Kelvora {

void RubBar::fill(float amount) {
    const Ref<ProgressBar> bar = ProgressBar::instance;
    if (!bar) return;
    // The exchange makes the bar arrive on the first fill only; close() resets the flag, so a
    // later rub brings it in again.
    if (!std::exchange(open, true)) bar->BarArrive();
    bar->FillingBar(amount);
}

void RubBar::close() {
    open = false;
    if (ProgressBar::instance) ProgressBar::instance->BarBack();
}

bool rubSpot(Collider& spot, RubBar& bar, int spots) {
    // A spot that starts at alpha 1 takes five contacts: four dim it to 0.2 and the fifth clears
    // it. With 4 spots each contact adds 0.05, so one spot fills a quarter of the bar. `spots`
    // must not be zero.
    bar.fill(0.2F / static_cast<float>(spots));
    auto& dirt = spot.node().get<Visual>();
    if (dirt.colour.a >= 0.4F) {
        dirt.colour.a -= 0.2F;
        surgerySound().PlayCottonBudrubbingSound();
        return false;
    }
    tween::fadeTo(spot.node(), 0, {.time = 0.5s, .ease = Ease::OutSine});
    spot.disable();
    if (auto* hint = spot.node().part(kTargetHint).find<Visual>()) hint->disable();
    return true;
}

void Cotton::onTriggerEnter(Collider& other) {
    if (other.tag() != "CottonColliderTag" || !other.isEnabled()) return;
    surgerySound().PlayCottonBudrubbingSound();
    if (!rubSpot(other, Once, total_collisions)) return;
    ++current_collision;
    const bool bloodCount = world().scenes.currentName() == "BloodCount";
    finish(other.node(), bloodCount ? Vec2{0, -1.5F} : Vec2{0, 0});
    if (current_collision != total_collisions) return;
    lock(node());
    toolBack(0.2s);
    Once.close();
}

void Cotton_2::onStart() { _moveTool = node().find<MoveTool_2>(); }

void Cotton_2::onTriggerEnter(Collider& other) {
    // Only spots drawn on a canvas are this swab's; a sprite spot waits for the sprite swab.
    if (other.tag() != "CottonColliderTag" || !other.isEnabled() || other.node().find<Sprite>()) return;
    auto& spot = other.node().get<Image>();
    // Alpha has to fall below 0 first; the next contact then clears the spot.
    if (spot.colour.a >= 0) {
        spot.colour.a -= 0.1F;
        return;
    }
    ++current_collision;
    other.disable();
    if (auto* hint = other.node().part(kTargetHint).find<Image>()) hint->disable();
    if (current_collision != total_collisions) return;
    lock(node());
    _moveTool->start(&TrayDrag::ToolBack, Seconds(0.1s));
}

} // namespace game::Kelvora
