/*
 * Serves an operation's instruments one at a time and then closes the operation. BringTray shows
 * and arms the current tool, slides the tray in and starts the pulse that points the tool out.
 * When a step is done, TrayBack slides the tray out, moves tool_no on and may schedule the next
 * BringTray. GameplayEnd leads to the well-done panel, and DoneClick resets the hub and the
 * countdown before the loading scene is loaded. The knee and the rib cage share the helpers but
 * keep their own order and timing at the end.
 */
#include "game/surgery/kneerib/UiToolTray.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/routing/Fade.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/StaticVariables.h"
#include "game/surgery/kneerib/KneeRibViews.h"

namespace game::Kelvora {
namespace {

constexpr Seconds kWooshAfter = 1.5s;
constexpr Seconds kGoodJobAfter = 2s;
constexpr const char* kLoadingScene = "LoadingScene";

SoundController& sound() { return *SoundController::_SC; }

void askAds(void (AdsController::*request)()) {
    // Without an ads controller the request is dropped and play goes on.
    if (AdsController::Instance) (*AdsController::Instance.*request)();
}

} // namespace

void UiToolTray::onStart() {
    report("Started");
    askAds(&AdsController::Thread_ShowBanner);
}

void UiToolTray::BringTray() {
    bringCurrent();
    start(&UiToolTray::EnableTool);
}

void UiToolTray::bringCurrent() {
    // hidesPrevious must answer false for tool 0, which has no tool before it to hide.
    if (hidesPrevious(tool_no)) tools.at(tool_no - 1)->hide();
    curr_tool = tools.at(tool_no);
    curr_tool->show();
    // Until the tool carries this tag its press, drag and release handlers return at once.
    curr_tool->tag = kArmed;
    sound().PlayToolArrivalSound();
    slideTray(kTrayInX, kSlideTime, Ease::OutBack);
}

Routine UiToolTray::EnableTool() {
    co_await wait(timing_.pulseAfter);
    Node& tool = *curr_tool;
    toolParticles->play();
    // The pulse can be removed at any point of its swing, so the starting scale is noted here and
    // put back at the end.
    const Vec2 noted = tool.scale;
    auto& pulse =
        tool.add<ScaleTween>(noted, noted + Vec2(0.2F, 0.2F), TweenTiming{.duration = 0.15s, .loop = Loop::PingPong});
    sound().PlayToolIndicationSound();
    co_await wait(0.2s);
    tool.get<Image>().colour = kWhite;
    co_await wait(0.4s);
    pulse.remove();
    tool.scale = noted;
}

void UiToolTray::TrayBack() {
    sound().PlayToolArrivalSound();
    slideTray(kTrayOutX, kSlideTime, Ease::InBack);
    ++tool_no;
    // tool_no has already moved on, so the question is about the tool just finished: after tool 4
    // it is 5, and bringsNext gets 4.
    if (bringsNext(tool_no - 1)) after(timing_.nextToolAfter, &UiToolTray::BringTray);
}

void UiToolTray::slideTray(float x, Seconds time, Ease ease) const {
    tween::moveToX(*tray, x, {.time = time, .ease = ease});
}

void UiToolTray::backToTheHub() const {
    advanceHub(patient);
    // Refilled on leaving, so the next operation doesn't start with the time left over from this
    // one.
    countdown::time = countdown::kFullTime;
}

void UiToolTray::report(const std::string& stage) const {
    const std::string level = fmt::format("Level{}", StaticVariables::LevelNumber);
    log::debug("LevelProgression ___ {} ___ {}", stage, level);
    world().host.analytics.record("LevelProgression", stage, level);
}

Routine UiToolTray::CallAd(Seconds delay) {
    co_await wait(delay);
    askAds(&AdsController::Thread_ShowInterstitial);
}

void UiToolTray::playWellDoneSounds() {
    // Both delays count from this call, so the second sound follows the first by 0.5 s.
    sound().after(kWooshAfter, &SoundController::PlayPopupWooshSound);
    sound().after(kGoodJobAfter, &SoundController::PlayGoodJobSound);
}

void UiToolTray::fadeOut() {
    Fade::_Fade->FadeInFadeOut();
    Exit::stopAtLoading = true;
}

// The knee.

void ToolsManager_knee::onStart() {
    // Only the knee fills the clock as it opens; the rib cage goes on with the time that it finds.
    countdown::time = countdown::kFullTime;
    _surgeryManager = findComponent<KneeSurgery_Manager>();
    UiToolTray::onStart();
}

// The number is that of the arriving tool: false for 3 means that tool 2 stays in sight.
bool ToolsManager_knee::hidesPrevious(int toolNo) const {
    // The stick and the two implant parts stay in the knee while the next tools are served.
    return toolNo != 0 && toolNo != 3 && toolNo != 6 && toolNo != 8;
}

void ToolsManager_knee::BringTray() {
    // Holds the number within the list, so a count that has run past the end serves the last tool
    // again: with ten tools, 10 becomes 9.
    tool_no = std::clamp(tool_no, 0, static_cast<int>(tools.size()) - 1);
    UiToolTray::BringTray();
}

// Here the pulse swings to a fixed 1.2 and the tool ends at scale 1, whatever size it had before,
// whereas the general pulse returns to the size it noted.
Routine ToolsManager_knee::EnableTool() {
    co_await wait(0.8s);
    Node& tool = *curr_tool;
    toolParticles->play();
    auto& pulse =
        tool.add<ScaleTween>(tool.scale, Vec2(1.2F, 1.2F), TweenTiming{.duration = 0.15s, .loop = Loop::PingPong});
    sound().PlayToolIndicationSound();
    co_await wait(0.2s);
    tool.get<Image>().colour = kWhite;
    co_await wait(0.4s);
    pulse.remove();
    tool.setScale(1);
    co_await wait(0.3s);
}

void ToolsManager_knee::GameplayEnd() {
    leave();
    _surgeryManager->SwitchToCharScene();
    // The panel waits 2 s after the switch to the character is asked for.
    after(2s, &ToolsManager_knee::ShowWellDone);
}

void ToolsManager_knee::ShowWellDone() {
    wellDone->AnimatePanel();
    playWellDoneSounds();
    // The hub's patient is moved on only if the operation was entered from the hub.
    if (fromHub) bringHubPatient(kKneeGameplayNo);
    wellDoneParticles->play();
    recordOperationPlayed(nextGameplayPref);
    report("Completed");
    if (AdsController::Instance) {
        askAds(&AdsController::Thread_ShowBigBanner);
        start(&ToolsManager_knee::CallAd, 0.3s);
    }
}

void ToolsManager_knee::DoneClick() {
    backToTheHub();
    sound().PlayButtonTap();
    askAds(&AdsController::Thread_ShowBanner);
    start(&ToolsManager_knee::ChangeScene);
    report("Next");
}

Routine ToolsManager_knee::ChangeScene() {
    fadeOut();
    co_await wait(0.5s);
    // The load comes 0.7 s after the fade is started: 0.5 s here and 0.2 s in SceneChange.
    start(&ToolsManager_knee::SceneChange);
}

Routine ToolsManager_knee::SceneChange() {
    co_await wait(0.2s);
    world().scenes.load(kLoadingScene);
}

void ToolsManager_knee::PlayFinishParticles(Node& collider, Vec2 pos) {
    sound().particlesEffect();
    sound().PlayAppreciateSound();
    Node& effect = FinishParticles->node();
    // The new parent is set first, because the position, scale and angle that follow are meant
    // relative to the target. Resetting scale and angle clears what the effect kept from its last
    // place.
    effect.setParent(collider);
    effect.position = pos;
    effect.setScale(1);
    effect.angle = 0;
    FinishParticles->play();
}

// The rib cage.

void ToolsManager_2::GameplayEnd() {
    // Unlike the knee, the rib cage shows its panel within this call, and the interstitial is
    // requested 1 s later.
    leave();
    wellDone->AnimatePanel();
    playWellDoneSounds();
    wellDoneParticles->play();
    recordOperationPlayed(nextGameplayPref);
    askAds(&AdsController::Thread_ShowBigBanner);
    start(&ToolsManager_2::CallAd, 1s);
    report("Completed");
}

void ToolsManager_2::DoneClick() {
    backToTheHub();
    sound().PlayButtonTap();
    start(&ToolsManager_2::ChangeScene);
    // Done on the click and without a check of where the player came from, while the knee does it
    // as the panel shows.
    bringHubPatient(kRibGameplayNo);
    askAds(&AdsController::Thread_ShowBanner);
}

Routine ToolsManager_2::ChangeScene() {
    // The fade starts 0.2 s after the click and the load follows 0.5 s later, so the load comes
    // 0.7 s after the click.
    co_await wait(0.2s);
    fadeOut();
    co_await wait(0.5s);
    report("Next");
    world().scenes.load(kLoadingScene);
}

void ToolsManager_2::PlayFinishParticles(Node& collider, Vec2 pos) {
    sound().particlesEffect();
    Node& effect = FinishParticles->node();
    // The effect keeps the size that it has in the world.
    effect.setParent(collider);
    effect.position = pos;
    FinishParticles->play();
    sound().PlayAppreciateSound();
    effect.angle = 0;
}

Routine ToolsManager_2::Pop(Ref<Node> tool) {
    const Vec2 noted = tool->scale;
    tween::scaleTo(*tool, noted + Vec2(0.15F, 0.15F), {.time = 0.15s, .ease = Ease::Linear});
    // As long as the growing tween, so the shrinking one takes over when it ends and the pop lasts
    // 0.3 s in all.
    co_await wait(0.15s);
    tween::scaleTo(*tool, noted, {.time = 0.15s, .ease = Ease::Linear});
}

} // namespace game::Kelvora
