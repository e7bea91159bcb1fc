/*
 * Plays the oxygen step: sound and flow start together, and three seconds later the patient
 * smiles, the flow stops and the tool goes back. The base class gets its snap spots and event
 * names through the constructor.
 */
#include "game/ward/checkup/OxygenTool.h"

#include "game/shell/eyes/DragEvents.h"
#include "game/shell/sound/SoundController.h"

namespace game {
namespace {

const CheckUpTool::SnapTable kSnaps{{
    {.position = {7, -27}, .particles = Vec2{-2, -7}},
    {.position = {14, 224}},
    {.position = {5, 189}},
    {.position = {10, 97}, .particles = Vec2{8, 124}},
    {.position = {10, 106}, .particles = Vec2{8, 124}},
}};
constexpr std::array<Vec2, 5> kFlowSpots{{{0, -6}, {10, 228}, {-7, 191}, {10, 117}, {10, 108}}};

} // namespace

OxygenTool::OxygenTool()
    : CheckUpTool({"OxygenColl", dragEvents::oxygenToolEyOn, dragEvents::oxygenToolEyOff, kSnaps}) {}

void OxygenTool::beginStep() {
    wardSound().oxygenSound();
    // characterNum counts from 1, so patient 4 takes index 3, {10, 117}. The spot is set before
    // the node shows, so the flow doesn't appear elsewhere first.
    OxygenParticles->position = kFlowSpots.at(characterNum - 1);
    OxygenParticles->show();
    start(&OxygenTool::oxygenToolDone);
}

Routine OxygenTool::oxygenToolDone() {
    co_await wait(3s);
    _gameMangaer1->smileAnim();
    OxygenParticles->hide();
    celebrate();
    start(&OxygenTool::MoveBack);
}

} // namespace game
