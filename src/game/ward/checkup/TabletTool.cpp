/*
 * Has the patient take the tablet: the smile and the praise come at once, the tablet shrinks away,
 * and the next scene loads. It starts no MoveBack, since the scene change ends its use.
 */
#include "game/ward/checkup/TabletTool.h"

#include "game/shell/eyes/DragEvents.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"

namespace game {
namespace {

const CheckUpTool::SnapTable kSnaps{{
    {.position = {-6, -18}, .particles = Vec2{-2, -7}},
    {.position = {9, 234}},
    {.position = {0, 194}},
    {.position = {11, 107}, .particles = Vec2{8, 124}},
    {.position = {13, 112}, .particles = Vec2{8, 124}},
}};

} // namespace

TabletTool::TabletTool()
    : CheckUpTool({"TabletColl", dragEvents::tabletToolEyOn, dragEvents::tabletToolEyOff, kSnaps}) {}

void TabletTool::beginStep() {
    wardSound().PlayTakingTablet();
    _gameMangaer1->smileAnim();
    surgerySound().PlayAppreciateSound();
    start(&TabletTool::ToolDone);
}

Routine TabletTool::ToolDone() {
    co_await wait(0.1s);
    resize(*moveableGO, 0, 0.3s);
    // As long as the shrinking, so that the sparkle comes when the tablet is gone. The scene
    // changes 0.1 + 0.3 + 1.5 = 1.9 s after the routine starts.
    co_await wait(0.3s);
    sparkle();
    co_await wait(1.5s);
    _switchNextScene->switchtoGP2Scene();
}

} // namespace game
