#include "game/surgery/frame/ToolsManager.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/PanelAnimation.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/StaticVariables.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/OperationEnd.h"
#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {
namespace {

constexpr float kPulseGrowth = 0.2F;
constexpr Seconds kPulseLeg = 0.15s;

std::string levelName() { return fmt::format("Level{}", StaticVariables::LevelNumber); }

void reportLevel(const char* stage) { world().host.analytics.record("LevelProgression", stage, levelName()); }

} // namespace

void ToolsManager::onCreate() {
    if (!instance) instance = this;
}

void ToolsManager::onStart() {
    countdown::time = countdown::kFullTime;
    reportLevel("Started");
    if (AdsController::Instance) AdsController::Instance->Thread_ShowBanner();
    log::debug("An operation starts");
}

void ToolsManager::FirstTool() {
    begun_ = true;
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
    const Ref<Node> tool = curr_tool;
    const Vec2 from = tool->scale;
    auto& pulse = tool->add<ScaleTween>(from, from + Vec2(kPulseGrowth),
                                        TweenTiming{.duration = kPulseLeg, .loop = Loop::PingPong});
    surgerySound().PlayToolIndicationSound();
    co_await wait(0.6s);
    if (!tool) co_return;
    if (auto* sprite = tool->find<Sprite>()) sprite->colour = kWhite;
    pulse.remove();
    tool->tag = kMoveToolTag;
}

void ToolsManager::ToolOut() {
    surgerySound().PlayToolArrivalSound();
    tween::moveToX(*bottom_tray, kTrayOut, {.time = kSlideTime, .ease = Ease::InBack});
    ++tool_no;
    const bool switchesView = tool_no < static_cast<int>(tools.size()) && tools.at(tool_no) &&
                              tools.at(tool_no)->find<MoveTool>() && tools.at(tool_no)->get<MoveTool>().isSwitchScene;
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
    reportLevel("Completed");
    if (AdsController::Instance) AdsController::Instance->Thread_ShowBigBanner();
    log::debug("The operation is done");
    start(&ToolsManager::showAd);
}

Routine ToolsManager::showAd() {
    co_await waitReal(1s);
    if (AdsController::Instance) AdsController::Instance->Thread_ShowInterstitial();
}

void ToolsManager::PlayFinishParticles(Node& collider, Vec2 pos) {
    surgerySound().particlesEffect();
    surgerySound().PlayAppreciateSound();
    Node& burst = FinishParticles->node();
    burst.setParent(collider);
    burst.position = pos;
    burst.scale = {1, 1};
    burst.angle = 0;
    FinishParticles->play();
}

} // namespace game::Kelvora
