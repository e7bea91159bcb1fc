#include "game/shell/eyes/Expression.h"

namespace game {

void Expression::onEnable() {
    eyeParts_.clear();
    for (Visual* part : eyes->collect<Visual>()) eyeParts_.emplace_back(part);
}

void Expression::onAnimate() {
    // By opacity: hiding the pupils' nodes would stop them following the finger.
    const auto showIf = [](Visual& visual, bool shown) { visual.opacity = shown ? 1 : 0; };
    const bool wincing = pain->isLive();
    for (const Ref<Visual>& part : eyeParts_) showIf(*part, !wincing && !lids->isLive());
    showIf(*lids, !wincing);
    showIf(*smile, !wincing && !talk->isLive());
    showIf(*worry, !wincing && !talk->isLive() && !smile->isLive());
}

} // namespace game
