/*
 * Keeps the home that the scene gave it across the base start-up, then either arms the next tool
 * or changes scene after 1.5 s.
 */
#include "game/ward/bloodsample/CottonRubTool.h"

namespace game {

void CottonRubTool::onStart() {
    const Vec2 home = stationartyPos;
    RubTool::onStart();
    stationartyPos = home;
}

void CottonRubTool::handOver() {
    if (gamplayNum == kInjectionScene) return armNextTool();
    start(&CottonRubTool::nextScene);
}

Routine CottonRubTool::nextScene() {
    co_await wait(1.5s);
    _switchNextScene->switchtoGP3Scene();
}

} // namespace game
