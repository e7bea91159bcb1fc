#include "game/surgery/clinic/face/FaceManager.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"

namespace game::Kelvora {
namespace {

constexpr Seconds kServeAfter = 1s;
/// The way back replaces the way up when it starts, so the piece grows for 0.13 s and shrinks for 0.15 s.
constexpr ScalePop kPop{.growth = 0.2F, .leg = 0.15s, .top = 0.13s};

} // namespace

FE_FSurgery_Manager::FE_FSurgery_Manager()
    : UiToolTray({.pulseAfter = 0.7s, .nextToolAfter = 1s, .pulse = kPulse, .burst = kBurstAtWorldSize}) {}

void FE_FSurgery_Manager::onStart() {
    // The operation's own tune takes over from the ward's while it lasts.
    if (game::SoundController::_instance) wardSound().StopBgMusic();
    surgerySound().PlayBgMusic();
    askAds(&AdsController::Thread_ShowBanner);
    log::debug("The face operation starts");
}

void FE_FSurgery_Manager::onDestroy() {
    if (SoundController::_SC) surgerySound().StopBgMusic();
    if (game::SoundController::_instance) wardSound().ResumeBgMusic();
}

Routine FE_FSurgery_Manager::EnableTool() {
    co_await wait(kServeAfter);
    if (tool_no >= static_cast<int>(tools.size())) co_return;
    bringCurrent();
    co_await wait(settings().pulseAfter);
    co_await pulseTool(curr_tool, settings().pulse);
    calledOnce = false;
    if (std::exchange(hasWaitingHandBack_, false)) ToolMoveOut();
}

void FE_FSurgery_Manager::ToolMoveOut() {
    if (calledOnce) {
        // A quick step of the tool just served may end before its pulse has: its hand-back waits for the pulse's end,
        // or the operation would stop there. A hand-back of the tool before is a repeat, and is dropped.
        hasWaitingHandBack_ = tool_no < static_cast<int>(tools.size()) && curr_tool.get() == tools.at(tool_no).get();
        return;
    }
    calledOnce = true;
    TrayBack();
    start(&FE_FSurgery_Manager::EnableTool);
}

std::vector<Ref<Node>> FE_FSurgery_Manager::currentHints() const {
    if (tool_no == kStitchingNeedle)
        return {hints.begin() + kStitchingNeedle, hints.begin() + kStitchingNeedle + kStitchHints};
    if (tool_no == kBandage) return {hints.at(kBandage), hints.at(kBandageHint)};
    return {hints.at(tool_no)};
}

void FE_FSurgery_Manager::setHints(bool shown) const {
    for (const Ref<Node>& hint : currentHints())
        if (hint) hint->setShown(shown);
}

Routine FE_FSurgery_Manager::Pop(Ref<Node> tool) { co_await popScale(std::move(tool), kPop); }

void FE_FSurgery_Manager::GameplayEnd() { start(&FE_FSurgery_Manager::GameplayEnd_E); }

Routine FE_FSurgery_Manager::GameplayEnd_E() {
    countdown::levelFinished();
    recordOperationPlayed(nextGameplayPref);
    slideTray(kTrayOutX, kSlideTime, Ease::InBack);
    co_await wait(1s);
    surgerySound().PlayGoodJobSound();
    wellDoneParticles->play();
    wellDone->AnimatePanel();
    askAds(&AdsController::Thread_ShowBigBanner);
    log::debug("The face operation is done");
    start(&FE_FSurgery_Manager::CallAd);
}

Routine FE_FSurgery_Manager::CallAd() {
    co_await wait(1s);
    askAds(&AdsController::Thread_ShowBigBanner);
    log::debug("The face operation asks for its big banner again");
}

void FE_FSurgery_Manager::DoneClick() {
    if (isRunning(&FE_FSurgery_Manager::ChangeScene)) return;
    surgerySound().PlayButtonTap();
    Exit::stopAtLoading = true;
    bringHubPatient(kNextHubPatient);
    backToTheHub();
    // The panel's second ask for the big banner, if it is still to come, would follow this one and stay over the hub.
    stop(&FE_FSurgery_Manager::CallAd);
    askAds(&AdsController::Thread_ShowBanner);
    log::debug("The face operation's done button goes on to the next patient");
    start(&FE_FSurgery_Manager::ChangeScene);
}

Routine FE_FSurgery_Manager::ChangeScene() {
    co_await wait(0.2s);
    world().scenes.load("LoadingScene");
}

} // namespace game::Kelvora
