/*
 * Ends the slide's trip at the machine: on touching the slot the tool locks on, hides its own
 * children, lets the slot's picture stand in for them and opens the cell panel a second later.
 * CellsMove works separately and keeps the named cells drifting.
 */
#include "game/ward/lab/bloodSampleGlassTool.h"

#include "game/shell/sound/SoundController.h"

namespace game {

void bloodSampleGlassTool::onTriggerEnter(Collider& other) {
    if (other.name() != "machineGlass") return;
    wardSound().PlayGlassPlate();
    lockOnto(other);
    particles->show();
    node().position = other.node().position + kInSlot;
    // The slot draws the slide, and its blood, from now on.
    for (const auto& child : node().children()) child->hide();
    if (auto* slot = other.node().find<Image>()) slot->enable();
    start(&bloodSampleGlassTool::openCellView);
}

Routine bloodSampleGlassTool::openCellView() {
    co_await wait(1s);
    BloodParticlesPanel->show();
}

void CellsMove::onStart() {
    struct Drift {
        const char* name;
        Vec2 to;
        Seconds leg;
    };
    static constexpr std::array<Drift, 9> kDrifts{{
        {"whiteCell1", {108, -58}, 7s},
        {"whiteCell2", {-97, -84}, 10s},
        {"whiteCell3", {-103, 315}, 8s},
        {"RedCell1", {-174, -214}, 9s},
        {"RedCell2", {87, -63}, 5s},
        {"RedCell3", {159, 197}, 10s},
        {"RedCell4", {-220, -418}, 3s},
        {"RedCell5", {216, -329}, 13s},
        {"RedCell6", {-246, 53}, 11s},
    }};
    // Each cell goes out and back in a loop. RedCell4 takes 3 s a leg and RedCell5 13 s, so the
    // cells do not drift in step.
    for (const Drift& drift : kDrifts)
        tween::moveTo(node().descendant(drift.name), drift.to,
                      {.time = drift.leg, .ease = Ease::Linear, .loop = Loop::PingPong});
}

} // namespace game
