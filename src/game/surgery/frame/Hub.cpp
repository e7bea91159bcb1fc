/*
 * Runs the hub, from the patient's arrival to the start of an operation. SelectionAnimation either
 * brings the ambulance at once or shows the side bar and counts down first, with onFrame starting
 * the arrival at zero. A tap on the patient, or a choice passed through SelectionManager, opens a
 * card through SelectionPopupClicked::openCard. Play then loads the scene with the card's index.
 * HubDoor is the way in from the menu; it and the manager each keep a leaving_ flag that is never
 * cleared, so one object starts one departure.
 */
#include "game/surgery/frame/Hub.h"

#include "game/services/AdsController.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/popups/RatePopup.h"
#include "game/shell/routing/Fade.h"
#include "game/shell/routing/LoadingBreak.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"
#include "game/surgery/frame/OperationEnd.h"

#include <cmath>

namespace game::Kelvora {
namespace {

constexpr float kCardScale = 0.83F;
constexpr float kPulseScale = 1.2F;

} // namespace

// Shows the two largest units and drops the rest: 3700 gives "1H 1M", losing 40 seconds, and 90
// gives "1M 30S". A second unit of zero is left out.
std::string SelectionAnimation::SecToString(int sec) {
    constexpr int kDay = 86400;
    constexpr int kHour = 3600;
    constexpr int kMinute = 60;
    const auto part = [](int value, const char* unit) { return value != 0 ? fmt::format("{}{}", value, unit) : ""; };
    if (sec >= kDay) return fmt::format("{}D {}", sec / kDay, part(sec % kDay / kHour, "H"));
    if (sec >= kHour) return fmt::format("{}H {}", sec / kHour, part(sec % kHour / kMinute, "M"));
    if (sec >= kMinute) return fmt::format("{}M {}", sec / kMinute, part(sec % kMinute, "S"));
    return fmt::format("{}S", sec);
}

void SelectionAnimation::checkParts() const {
    for (const Part& part : {kFrontWheel, kBackWheel, kBeacon}) ambulance->part(part);
    for (const Part& part : {kLeftDoor, kRightDoor}) doors->part(part);
    // Every patient's picture is looked up, not just the next one's, because the patient is
    // settled at run time.
    for (int patient = 0; patient < kHubPatients; ++patient) strecher->part(patientOnStretcher(patient));
}

void SelectionAnimation::onStart() {
    // There are three cases. Before the first play the ambulance comes at once, with no bar or
    // countdown. Once all are played, a patient is drawn at random and the whole bar is shown.
    // Otherwise the bar stops short of the patient who is due: a stored 3 shows items 0, 1 and 2.
    if (!MyUtils::GetBool(MyConstants::IS_PLAYED_ONCE)) {
        start(&SelectionAnimation::AmbulanceAnimation);
    } else if (MyUtils::GetBool(MyConstants::ALL_GP_PLAYED)) {
        // Stored before anything below reads it, since the stretcher's picture is looked up from
        // the stored number both here and on arrival.
        MyUtils::SetInt(MyConstants::GAMEPLAY_NO, world().chance.below(0, kHubPatients));
        startTimer = true;
        LoadSideBarItems(kHubPatients);
    } else {
        startTimer = true;
        LoadSideBarItems(storedHubPatient());
    }
    // The scene loads only the patient who was due on the stretcher; if the choice fell anew, the one chosen loads now.
    strecher->part(patientOnStretcher(storedHubPatient())).setPicturesOnlyWhileShown(false);
    // The timer's plate is only there while there is a countdown to show.
    timerText->node().parent()->setShown(startTimer);
    amb_light = ambulance->part(kBeacon).find<Visual>();
    start(&SelectionAnimation::AmbulanceLightAnimation);
    start(&SelectionAnimation::DoorLightAnimation);
}

void SelectionAnimation::onFrame() {
    if (!startTimer) return;
    toatalTime -= frameTime();
    if (toatalTime <= 0) {
        // Cleared first, so that later frames return early and the arrival starts once.
        startTimer = false;
        start(&SelectionAnimation::MoveBarOut);
        start(&SelectionAnimation::AmbulanceAnimation);
        timerText->text = "NEXT PATIENT";
    } else {
        // Rounding up makes 12.3 read as 13 and keeps the last fraction of a second at "1S".
        timerText->text = SecToString(static_cast<int>(std::ceil(toatalTime)));
    }
}

void SelectionAnimation::LoadSideBarItems(int target) {
    for (int item = 0; item < target && item < static_cast<int>(sideBarItems.size()); ++item)
        sideBarItems.at(item)->show();
    start(&SelectionAnimation::MoveBarIn);
}

Routine SelectionAnimation::MoveBarIn() {
    co_await wait(1s);
    sideBar->playForward();
}

Routine SelectionAnimation::MoveBarOut() {
    // The items stop taking taps before the bar starts to move, so none can open a card on its way
    // out.
    for (const Ref<Node>& item : sideBarItems)
        if (auto* button = item->find<TouchEvents>()) button->disable();
    co_await wait(0.2s);
    sideBar->playReverse();
}

Routine SelectionAnimation::AmbulanceAnimation() {
    co_await wait(0.5s);
    const TweenOptions opening{.time = 1s, .ease = Ease::Linear};
    // Open, each leaf lies wholly behind the wall beside the doorway.
    constexpr float kDoorOpenX = 3;
    tween::moveToX(doors->part(kLeftDoor), -kDoorOpenX, opening);
    tween::moveToX(doors->part(kRightDoor), kDoorOpenX, opening);
    // Each wait outlasts the tween before it, 1.3 s against 1 s for the doors and 0.6 s against
    // 0.5 s for the drive. The ambulance therefore enters through open doors and changes to its
    // open picture standing still.
    co_await wait(1.3s);
    surgerySound().PlayAmbSiren();
    tween::moveToX(*ambulance, 0, {.time = 0.5s, .ease = Ease::OutBack});
    co_await wait(0.6s);
    ambulance->get<Visual>().disable();
    ambulance_open->enable();
    for (const Part& wheel : {kFrontWheel, kBackWheel})
        if (auto* turning = ambulance->part(wheel).find<TweenComponent>()) turning->disable();
    StrecherAnimation();
}

void SelectionAnimation::StrecherAnimation() {
    strecher->part(patientOnStretcher(storedHubPatient())).show();
    tween::scaleTo(*strecher, 1, {.time = 0.3s, .ease = Ease::OutBack});
}

Routine SelectionAnimation::AmbulanceLightAnimation() {
    co_await wait(0.3s);
    while (true) {
        amb_light->enable();
        co_await wait(0.3s);
        amb_light->disable();
        co_await wait(0.3s);
    }
}

Routine SelectionAnimation::DoorLightAnimation() {
    light2->colour.a = 0;
    light2->enable();
    const TweenOptions glow{.time = 0.5s};
    // A turn lasts 0.4 s but a fade 0.5 s, so the lights change direction while still fading and
    // never rest.
    while (true) {
        tween::fadeTo(light1->node(), 0, glow);
        tween::fadeTo(light2->node(), 1, glow);
        co_await wait(0.4s);
        tween::fadeTo(light1->node(), 1, glow);
        tween::fadeTo(light2->node(), 0, glow);
        co_await wait(0.4s);
    }
}

void SelectionManager::onStart() {
    _selectionPopup = findComponent<SelectionPopupClicked>();
    ShowRatePopup();
}

void SelectionManager::ShowRatePopup() {
    if (!MyUtils::GetBool(MyConstants::IS_PLAYED_ONCE) || !RatePopup::_instance) return;
    RatePopup::_instance->after(3s, &RatePopup::ShowRatePopup);
}

void SelectionManager::LoadSpecificGP(int i) { _selectionPopup->BarImageClik(i); }

void SelectionManager::ClosePopup(int i) {
    surgerySound().PlayButtonTap();
    tween::scaleTo(*zoomPopups.at(i), 0, {.time = 0.5s, .ease = Ease::InBack});
    // No opener is recorded until a card has been opened. Stopping its calls and routines ends the
    // button's pulse, and clearing the flag lets the patient be tapped again.
    if (!spc) return;
    spc->cancelCalls();
    spc->stopRoutines();
    spc->isClickable = false;
}

Routine SelectionManager::PlayClicked_E(int i) {
    // One press leaves; a second one on another card while the first is loading is ignored.
    if (leaving_) co_return;
    leaving_ = true;
    Exit::stopAtLoading = true;
    surgerySound().PlayButtonTap();
    Fade::_Fade->FadeInFadeOut();
    co_await wait(0.5s);
    LoadingScreen->show();
    // From press to scene load takes 0.5 + 6 + 0.5 = 7 seconds; the loading screen comes up half a
    // second after the first fade starts.
    co_await wait(kLoadingTime);
    Fade::_Fade->FadeInFadeOut();
    co_await wait(0.5s);
    OperationRoute::cameFromHub = true;
    world().scenes.load(Scenes.at(i));
}

void SelectionPopupClicked::onStart() {
    sm = findComponent<SelectionManager>();
    gpNo = storedHubPatient();
}

void SelectionPopupClicked::onTap() {
    // True here means that the patient's card has been opened, so further taps are ignored until
    // ClosePopup. The side bar's path calls openCard directly and skips this check.
    if (isClickable) return;
    isClickable = true;
    openCard(gpNo);
}

void SelectionPopupClicked::openCard(int i) {
    surgerySound().PlayButtonTap();
    // Records which script runs the pulse, so that ClosePopup can stop it.
    sm->spc = this;
    Node& card = *sm->zoomPopups.at(i);
    // Over any card that is open already: each card lies on a mount of its own among the others.
    card.parent()->bringToFront();
    card.setScale(0);
    card.show();
    tween::scaleTo(card, kCardScale, {.time = 0.5s, .ease = Ease::OutBack});
    surgerySound().PlayPopupWooshSound();
    play = card.part(kCardPlay);
    play->setScale(1);
    // Closing a card may stop the pulse routine before it removes its tween, so a leftover one is
    // taken off and the scale reset here.
    for (const auto& component : play->components())
        if (auto* pulse = dynamic_cast<ScaleTween*>(component.get())) pulse->remove();
    // Without this, opening a second card would leave two repeating calls running.
    cancel(&SelectionPopupClicked::PlayScalingPingPongStart);
    every(2s, 2s, &SelectionPopupClicked::PlayScalingPingPongStart);
}

Routine SelectionPopupClicked::PlayScalingPingPong(Ref<Node> image) {
    co_await wait(0.01s);
    auto& pulse =
        image->add<ScaleTween>(Vec2(1), Vec2(kPulseScale), TweenTiming{.duration = 0.1s, .loop = Loop::PingPong});
    pulse.enable();
    // At 0.1 s a leg, 0.4 s makes four legs, or two swings from 1 to 1.2 and back. The final
    // setScale removes any remainder. The button comes in as a parameter, so a card opened
    // meanwhile does not redirect this pulse.
    co_await wait(0.4s);
    pulse.disable();
    pulse.remove();
    image->setScale(1);
}

void HubDoor::leave(std::string scene) {
    // exchange returns the old value while setting the new one, so the first call passes and later
    // ones return.
    if (std::exchange(leaving_, true)) return;
    Exit::stopAtLoading = true;
    surgerySound().PlayButtonTap();
    start(&HubDoor::leaveFor, std::move(scene));
}

// The name is taken by value because the routine still needs it after the break, when the caller's
// string is gone.
Routine HubDoor::leaveFor(std::string scene) {
    co_await loadingBreak(loading, Interstitial::Show, 1s);
    // The break's big banner would stay over the hub, and hide the ambulance's arrival: only the banner goes on.
    AdsController::Instance->Thread_ShowBanner();
    world().scenes.load(scene);
}

} // namespace game::Kelvora
