/*
 * Serves a sprite operation's tools in a cycle that the steps drive. FirstTool places the tray
 * outside and calls ToolIn, which slides it in and starts EnableTool; ToolOut slides it away,
 * advances tool_no and schedules the next ToolIn. GameplayEnd leaves the cycle for the well-done
 * panel and the ads.
 */
#include "game/surgery/frame/ToolsManager.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/PanelAnimation.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/Progress.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/OperationEnd.h"
#include "game/surgery/frame/TrayEffects.h"

namespace game::Kelvora {

void ToolsManager::onCreate() {
    // The first tray to be created keeps the place; a later one does not replace it.
    if (!instance) instance = this;
}

void ToolsManager::onStart() {
    countdown::time = countdown::kFullTime;
    reportOperationLevel("Started");
    askAds(&AdsController::Thread_ShowBanner);
}

void ToolsManager::FirstTool() {
    begun_ = true;
    // Put outside before it is shown, so that the slide in ToolIn starts from there.
    bottom_tray->position = {kTrayOut, bottom_tray->position.y};
    bottom_tray->show();
    if (auto* bar = bottom_tray->find<Visual>()) bar->enable();
    ToolIn();
}

void ToolsManager::ToolIn() {
    if (tool_no < static_cast<int>(tools.size())) curr_tool = tools.at(tool_no);
    surgerySound().PlayToolArrivalSound();
    tween::moveToX(*bottom_tray, 0, {.time = kSlideTime, .ease = Ease::OutBack});
    if (tool_no > 0) tools.at(tool_no - 1)->hide();
    curr_tool->show();
    start(&ToolsManager::EnableTool);
}

Routine ToolsManager::EnableTool() {
    co_await wait(kSlideTime);
    // Holds on to this tool across the pulse, so that the one armed is the one that was pulsed.
    // Arming comes 0.7 s + 0.6 s = 1.3 s after ToolIn.
    const Ref<Node> tool = curr_tool;
    co_await pulseTool(tool, kPulse);
    // Only now: presses during the slide and the pulse do nothing.
    if (tool) arm(*tool);
}

void ToolsManager::ToolOut() {
    surgerySound().PlayToolArrivalSound();
    tween::moveToX(*bottom_tray, kTrayOut, {.time = kSlideTime, .ease = Ease::InBack});
    ++tool_no;
    // tool_no has already moved on, so this asks about the tool to come, not the one just
    // finished.
    const bool switchesView = tool_no < static_cast<int>(tools.size()) && tools.at(tool_no) &&
                              tools.at(tool_no)->find<MoveTool>() && tools.at(tool_no)->get<MoveTool>().isSwitchScene;
    // Even the shorter wait outlasts the 0.7 s slide, so the tray is out before its tool is
    // changed.
    after(switchesView ? 2s : 1s, &ToolsManager::ToolIn);
}

void ToolsManager::GameplayEnd() {
    countdown::levelFinished();
    tween::moveToX(*bottom_tray, kTrayOut, {.time = kSlideTime, .ease = Ease::InBack});
    after(1.5s, &ToolsManager::ShowWellDone);
}

void ToolsManager::ShowWellDone() {
    recordOperationPlayed(nextGameplayPref);
    WellDone->AnimatePanel();
    wellDoneParticles->play();
    surgerySound().PlayGoodJobSound();
    reportOperationLevel("Completed");
    askAds(&AdsController::Thread_ShowBigBanner);
    start(&ToolsManager::showAd);
}

Routine ToolsManager::showAd() {
    co_await waitReal(1s);
    askAds(&AdsController::Thread_ShowInterstitial);
}

void ToolsManager::PlayFinishParticles(Node& collider, Vec2 pos) {
    burstFinishParticles(*FinishParticles, collider, pos, kBurstAtTargetSize);
}

} // namespace game::Kelvora
