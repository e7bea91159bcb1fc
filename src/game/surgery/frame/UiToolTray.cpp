/*
 * Runs a canvas operation's tray as a cycle around tool_no. BringTray shows, arms and slides in
 * the current tool and starts its pulse; TrayBack slides the tray out, advances tool_no and, if
 * bringsNext agrees, schedules BringTray again. If it does not, the tray stays out until another
 * caller brings it. The two subclasses supply the timings, these exceptions and the ending:
 * GameplayEnd leads to the well-done panel, and DoneClick updates the hub, fades and loads the
 * loading scene.
 */
#include "game/surgery/frame/UiToolTray.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/routing/Fade.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/Progress.h"
#include "game/surgery/frame/KneeRibViews.h"

namespace game::Kelvora {
namespace {

constexpr Seconds kWooshAfter = 1.5s;
constexpr Seconds kGoodJobAfter = 2s;
constexpr const char* kLoadingScene = "LoadingScene";

constexpr ScalePop kRibPop{.growth = 0.15F, .leg = 0.15s, .top = 0.15s};

} // namespace

// Both delays outlast the 0.7 s slide by 0.1 s, so the pulse starts on a resting tray and the next
// tool comes after the last has left.
ToolsManager_knee::ToolsManager_knee()
    : UiToolTray({.pulseAfter = 0.8s,
                  .nextToolAfter = 0.8s,
                  .pulse = kPulse,
                  .afterPulse = 0.3s,
                  .burst = kBurstAtTargetSize}) {}

ToolsManager_2::ToolsManager_2()
    : UiToolTray({.pulseAfter = 0.7s, .nextToolAfter = 1s, .pulse = kPulse, .burst = kBurstAtWorldSize}) {}

void UiToolTray::onStart() {
    reportOperationLevel("Started");
    askAds(&AdsController::Thread_ShowBanner);
}

void UiToolTray::BringTray() {
    bringCurrent();
    start(&UiToolTray::EnableTool);
}

void UiToolTray::bringCurrent() {
    // hidesPrevious must return false for tool 0, which has no tool before it to look up.
    if (hidesPrevious(tool_no)) tools.at(tool_no - 1)->hide();
    curr_tool = tools.at(tool_no);
    curr_tool->show();
    // At once: it can be taken while the tray is still sliding in.
    arm(*curr_tool);
    surgerySound().PlayToolArrivalSound();
    slideTray(kTrayInX, kSlideTime, Ease::OutBack);
}

Routine UiToolTray::EnableTool() {
    co_await wait(settings_.pulseAfter);
    // The tool was armed in bringCurrent, so the pulse only draws the eye and the player may take
    // the tool before it ends.
    co_await pulseTool(curr_tool, settings_.pulse, *toolParticles);
    if (settings_.afterPulse > 0s) co_await wait(settings_.afterPulse);
}

void UiToolTray::TrayBack() {
    surgerySound().PlayToolArrivalSound();
    slideTray(kTrayOutX, kSlideTime, Ease::InBack);
    ++tool_no;
    // tool_no is already advanced, so the step just finished is tool_no - 1. After the knee's step
    // 9, tool_no is 10 and nothing is scheduled. The call is virtual, so the knee's own BringTray
    // runs here.
    if (bringsNext(tool_no - 1)) after(settings_.nextToolAfter, &UiToolTray::BringTray);
}

void UiToolTray::PlayFinishParticles(Node& collider, Vec2 pos) {
    burstFinishParticles(*FinishParticles, collider, pos, settings_.burst);
}

void UiToolTray::slideTray(float x, Seconds time, Ease ease) const {
    tween::moveToX(*tray, x, {.time = time, .ease = ease});
}

void UiToolTray::backToTheHub() const {
    advanceHub(patient);
    countdown::time = countdown::kFullTime;
}

Routine UiToolTray::CallAd(Seconds delay) {
    co_await wait(delay);
    askAds(&AdsController::Thread_ShowInterstitial);
}

void UiToolTray::playWellDoneSounds() {
    // Both delays are set on the sound controller, not on this tray, and count from the same
    // moment: the second sound follows the first by 0.5 s.
    surgerySound().after(kWooshAfter, &SoundController::PlayPopupWooshSound);
    surgerySound().after(kGoodJobAfter, &SoundController::PlayGoodJobSound);
}

void UiToolTray::fadeOut() {
    Fade::_Fade->FadeInFadeOut();
    // Static, so it is still set when the loading scene opens; both trays call this before they
    // load it.
    Exit::stopAtLoading = true;
}

// The knee.

void ToolsManager_knee::onStart() {
    // Only the knee fills the clock as it opens; the rib cage goes on with the time that it finds.
    countdown::time = countdown::kFullTime;
    _surgeryManager = findComponent<KneeSurgery_Manager>();
    UiToolTray::onStart();
}

// `toolNo` is the tool that arrives, and the one before it is spared: 3 leaves tool 2 in place, 6
// leaves tool 5, and 8 leaves tool 7.
bool ToolsManager_knee::hidesPrevious(int toolNo) const {
    // The stick and the two implant parts stay in the knee while the next tools are served.
    return toolNo != 0 && toolNo != 3 && toolNo != 6 && toolNo != 8;
}

void ToolsManager_knee::BringTray() {
    // Keeps the index inside the list: with 12 tools, a tool_no of 12 becomes 11 and the last tool
    // is brought again. The list must not be empty.
    tool_no = std::clamp(tool_no, 0, static_cast<int>(tools.size()) - 1);
    UiToolTray::BringTray();
}

void ToolsManager_knee::GameplayEnd() {
    leave();
    _surgeryManager->SwitchToCharScene();
    // The panel waits while the view changes back to the whole patient.
    after(2s, &ToolsManager_knee::ShowWellDone);
}

void ToolsManager_knee::ShowWellDone() {
    wellDone->AnimatePanel();
    playWellDoneSounds();
    if (fromHub) bringHubPatient(kKneeGameplayNo);
    wellDoneParticles->play();
    recordOperationPlayed(nextGameplayPref);
    reportOperationLevel("Completed");
    if (AdsController::Instance) {
        askAds(&AdsController::Thread_ShowBigBanner);
        start(&ToolsManager_knee::CallAd, 0.3s);
    }
}

void ToolsManager_knee::DoneClick() {
    backToTheHub();
    surgerySound().PlayButtonTap();
    askAds(&AdsController::Thread_ShowBanner);
    start(&ToolsManager_knee::ChangeScene);
    reportOperationLevel("Next");
}

// The load comes 0.5 s + 0.2 s = 0.7 s after the fade starts, the last part of it in SceneChange.
Routine ToolsManager_knee::ChangeScene() {
    fadeOut();
    co_await wait(0.5s);
    start(&ToolsManager_knee::SceneChange);
}

Routine ToolsManager_knee::SceneChange() {
    co_await wait(0.2s);
    world().scenes.load(kLoadingScene);
}

// The rib cage.

void ToolsManager_2::GameplayEnd() {
    leave();
    wellDone->AnimatePanel();
    playWellDoneSounds();
    wellDoneParticles->play();
    recordOperationPlayed(nextGameplayPref);
    askAds(&AdsController::Thread_ShowBigBanner);
    start(&ToolsManager_2::CallAd, 1s);
    reportOperationLevel("Completed");
}

void ToolsManager_2::DoneClick() {
    backToTheHub();
    surgerySound().PlayButtonTap();
    start(&ToolsManager_2::ChangeScene);
    bringHubPatient(kRibGameplayNo);
    askAds(&AdsController::Thread_ShowBanner);
}

// The fade starts 0.2 s after the tap and has 0.5 s to run before the load.
Routine ToolsManager_2::ChangeScene() {
    co_await wait(0.2s);
    fadeOut();
    co_await wait(0.5s);
    reportOperationLevel("Next");
    world().scenes.load(kLoadingScene);
}

Routine ToolsManager_2::Pop(Ref<Node> tool) { co_await popScale(std::move(tool), kRibPop); }

} // namespace game::Kelvora
