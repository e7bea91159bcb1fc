/*
 * Turns touches on trays, instruments, the plunger and the patient's hand into the steps of the
 * treatment. BeginDrag looks the pressed object up in kPickUps and stores what it picks up in
 * imageToMove, Drag keeps that under the pointer, and EndDrag sends it home or leaves it, then
 * lets go. The other steps are chained by flags in StaticVariables: a handler acts only while its
 * flag is up, lowers it when its step is done, and raises the next flag or arms the next tool. At
 * the end of a scene, fadeTowards stores the number of the next one for LoadScene.
 */
#include "game/blooddraw/TouchTools.h"

#include "engine/input/HitTest.h"
#include "game/blooddraw/PatientFace.h"

#include "game/services/AdsController.h"
#include "game/shell/eyes/DragEvents.h"
#include "game/shell/state/StaticVariables.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using SV = StaticVariables;

/// What a press on an object picks up.
enum class Takes : std::uint8_t {
    /// The tray's moving twin, found by name.
    Twin,
    /// The scene's syringe, which the press brings out.
    Syringe,
    /// The object itself.
    Itself,
};

// One row for each object that can be picked up. Rows are found by source, and the first match
// wins, so a source must not appear twice.
struct PickUp {
    std::string_view source;
    Takes takes;
    std::string_view twin{};
    /// Where it flies when let go off target; without one it stays where it was dropped.
    std::optional<Vec2> release{};
    /// It goes back to its tray picture after the flight.
    bool swapsBack = true;
    // Read only for Takes::Itself: the object's running tweens go on while it is held. The other
    // two kinds always stop the tweens of the pressed picture.
    bool keepsTweens = false;
};

const std::array kPickUps{
    PickUp{"BeltTray", Takes::Twin, "movingBelt1", Vec2{-235, -500}},
    PickUp{"CottonTray", Takes::Twin, "movingCotton", Vec2{-20, -489}},
    PickUp{"CottonTray2", Takes::Twin, "movingCotton2", Vec2{-20, -489}},
    PickUp{"SyrengeTray", Takes::Twin, "movingSyrenge", Vec2{157, -509}},
    PickUp{"BloodBottleTray", Takes::Twin, "movingBloodBottle", Vec2{235, -489}},
    PickUp{"TrayOxygenMask", Takes::Twin, "movingOxygenMask", Vec2{-212, -468}},
    PickUp{"TrayBloodPressure", Takes::Twin, "movingBpTool", Vec2{-91, -537}},
    PickUp{"TrayThermometer", Takes::Twin, "movingThermometer", Vec2{-13, -468}},
    PickUp{"TraySthetoscope", Takes::Twin, "movingSthethCable", Vec2{207, -455}},
    PickUp{"InjectionTray", Takes::Syringe, {}, Vec2{241, 33}},
    PickUp{"movingInjection", Takes::Itself, {}, Vec2{99, 10}},
    PickUp{"glass", Takes::Itself, {}, Vec2{-132, 28}},
    PickUp{"movingInjection2", Takes::Itself, {}, Vec2{241, 33}, false},
    PickUp{"movingBloodBottle", Takes::Itself, {}, {}, false, true},
};

// Null for an object that is not in the table, which the drag handlers then ignore.
const PickUp* pickUpOf(std::string_view name) {
    const auto* row = std::ranges::find(kPickUps, name, &PickUp::source);
    return row == kPickUps.end() ? nullptr : row;
}

constexpr Seconds kFlightTime = 0.25s;
// Slightly longer than the flight, so that the pictures are swapped after the instrument has
// landed and not in mid-air.
constexpr Seconds kSwapDelay = 0.26s;
constexpr float kPulse = 1.2F;
// The plunger moves by this much per drag event, however far the finger went. From 63 to −58 is
// 121 units, so a full stroke takes 97 events (121 / 1.25 = 96.8) and changes the fluid's scale by
// 0.97. It ends at −58.25, and 97 events lead back to exactly 63.
constexpr float kPlungerStep = 1.25F;
constexpr float kPlungerOut = -58;
constexpr float kPlungerIn = 63;
constexpr float kFillStep = 0.01F;
const TweenOptions kHalfSecond{.time = 0.5s, .ease = Ease::Linear};
constexpr Seconds kSyringeFade = 0.25s;

void raise(const Signal& event) {
    if (!event.isEmpty()) event.raise();
}

// An object can be dragged only after kTrayTags.arm() has been called on it.
bool isLocked(const Node& node) { return !kTrayTags.isArmed(node); }

Image& imageOf(std::string_view name) { return getNode(name).get<Image>(); }

void pulseTapHere() {
    Node& tapHere = getNode("TapHere");
    tapHere.get<Image>().enable();
    tween::scaleTo(tapHere, kPulse, {.time = 0.2s, .ease = Ease::Linear, .loop = Loop::PingPong});
}

// Changes the scale, not the position: this is how the fluid and the blood spot grow and shrink.
void changeBy(Node& node, Vec2 amount) { node.scale += amount; }

/// The start of a run: nothing that an abandoned run left behind may count.
void clearStepFlags() {
    // The flags are static and outlive a scene, so a step left half done would otherwise let its
    // handler act in the next run.
    SV::beltStretchEnable = SV::beltShrinkEnable = SV::handPress = SV::injHandleBool = SV::BloodTestBool =
        SV::SyrengeMoveOut = SV::VeinHide = false;
    SV::CottonAlpha = 0;
}

/// Without a facade there are just no ads.
void hideBanner() { askAds(&AdsController::Thread_HideBanner); }

void showFreshBanner() {
    askAds(&AdsController::Thread_HideBanner);
    askAds(&AdsController::Thread_ShowBanner);
}

/// The topmost node under the scene's root: the canvas that the object is drawn on.
Node& canvasOf(Node& node) {
    Node* top = &node;
    while (top->parent() && top->parent() != &world().tree.sceneRoot()) top = top->parent();
    return *top;
}

} // namespace

void TouchTools::onStart() {
    if (startsRun) clearStepFlags();
    hideBanner();
    exit = findComponent<Exit>();
    FadeObj->playForward();
    FadeObj->node().get<Image>().acceptsTouches = false;
    BloodDrawMenu::onStart();
    pulseForever(*Tool1, kPulse, 0.4s);
    if (Node* character = findNode("Character")) showHandFrame(*character, 1);
    showFreshBanner();
}

// Refuses objects without a row, locked ones, and any press while something is already held, so a
// second touch cannot swap the held thing. The eye signal is raised even for a refused press, and
// EndDrag raises its counterpart just as freely.
void TouchTools::BeginDrag(const Ref<Node>& image) {
    raise(dragEvents::eyemoveOn);
    const PickUp* row = pickUpOf(image->name());
    if (!row || isLocked(*image) || imageToMove) return;
    switch (row->takes) {
    case Takes::Twin:
        tween::stop(*image);
        imageToMove = getNode(row->twin);
        image->get<Image>().disable();
        imageToMove->get<Image>().enable();
        break;
    case Takes::Syringe:
        tween::stop(*image);
        imageToMove = movingInjectionGp1;
        image->get<Image>().disable();
        movingInjectionGp1->show();
        break;
    case Takes::Itself:
        imageToMove = image;
        // Remembered for keepWithinReach, which brings the object back here if it is dropped where
        // it can't be touched.
        takenUpAt_ = image->position;
        if (!row->keepsTweens) tween::stop(*image);
        break;
    }
}

// The lock is tested on the pressed object, not on the one being moved. Once a drop target locks
// the tray during a drag, the instrument stops following the pointer, and EndDrag will not fly it
// home from its place.
void TouchTools::Drag(const Ref<Node>& image) {
    if (!isLocked(*image) && imageToMove) imageToMove->setWorldPosition(world().pointer.worldPosition());
}

void TouchTools::EndDrag(const Ref<Node>& image) {
    raise(dragEvents::eyemoveoof);
    const PickUp* row = pickUpOf(image->name());
    if (row && row->release && !isLocked(*image) && imageToMove) {
        tween::moveTo(*imageToMove, *row->release, {.time = kFlightTime});
        if (row->swapsBack) start(&TouchTools::DisableImage, imageToMove);
    } else if (row && !row->release && !isLocked(*image) && imageToMove) {
        keepWithinReach(*imageToMove);
    }
    // Cleared on every path, also for a locked object; otherwise BeginDrag would refuse all later
    // presses.
    imageToMove = {};
}

// For things that have no release point. One that still can be touched stays where it was dropped,
// and one without an Image is left alone.
void TouchTools::keepWithinReach(Node& thing) const {
    const auto* image = thing.find<Image>();
    if (!image || isWithinReach(world().tree, world().view, world().host.services.overlay, *image)) return;
    tween::moveTo(thing, takenUpAt_, {.time = kFlightTime});
}

// Ends the flight home, both after a drop off target and after the second syringe has been
// emptied.
Routine TouchTools::DisableImage(Ref<Node> obj) {
    co_await wait(kSwapDelay);
    log::debug("{}", obj->name());
    // This syringe is told by its own name, because the InjectionTray row names no twin and its
    // own row has swapsBack off.
    if (obj->name() == "movingInjection2") {
        // Put into its bottle on the way home, it stays there. Sent home after the injection, it goes.
        const bool injected = SV::VeinHide || SV::beltShrinkEnable;
        // Either flag may be up by now: injectionFillingDrag2 raises VeinHide, and a tap on the
        // hand during the wait lowers it and raises beltShrinkEnable instead.
        if (isLocked(getNode("InjectionTray")) && !injected) co_return;
        obj->hide();
        imageOf("InjectionTray").enable();
        start(&TouchTools::ButtonViberation, Ref<Node>(getNode("InjectionTray")));
        co_return;
    }
    for (const PickUp& row : kPickUps) {
        if (row.takes == Takes::Twin && row.twin == obj->name()) {
            // A target that the twin crossed on its way home has placed it, and keeps it.
            if (isLocked(getNode(row.source))) continue;
            obj->get<Image>().disable();
            imageOf(row.source).enable();
            start(&TouchTools::ButtonViberation, Ref<Node>(getNode(row.source)));
        } else if (row.takes == Takes::Itself && row.swapsBack && row.source == obj->name()) {
            // An object that was dragged itself has no tray picture to bring back, so only its own
            // animation is started.
            start(&TouchTools::ButtonViberation, obj);
        }
    }
}

// Measured from the last plunger event, since both filling handlers store the pointer's position
// as they finish. They use only the sign.
float TouchTools::fingerRise() const { return world().pointer.canvasPosition().y - lastTouchPosition.y; }

// Serves two strokes. While injHandleBool is up, a rising finger draws the plunger out and the
// fluid grows; while BloodTestBool is up, a falling finger pushes it in, the fluid shrinks and the
// blood spot grows. Each stroke lowers its flag at the end, so its closing steps run once.
void TouchTools::injectionFillingDrag(const Ref<Node>& image) {
    Node& plunger = *image;
    Node& fluid = getNode("injectionFluid");
    const float rise = fingerRise();
    if (SV::injHandleBool && plunger.position.y > kPlungerOut && rise > 0) {
        plunger.position.y -= kPlungerStep;
        changeBy(fluid, {0, kFillStep});
        if (auto& sound = getNode("InjectionSound").get<AudioSource>(); !sound.isPlaying()) sound.play();
        if (plunger.position.y <= kPlungerOut) {
            tween::moveToY(*movingInjectionGp1, 560, {.time = 0.5s, .ease = Ease::Linear, .delay = 0.5s});
            SV::injHandleBool = false;
            aimHint({-210, 663}, {-225, 38});
            movingInjectionGp1->setSiblingIndex(3);
            kTrayTags.arm(*movingInjectionGp1);
            getNode("glass").get<Collider>().enable();
        }
    } else if (SV::BloodTestBool && plunger.position.y < kPlungerIn && rise < 0) {
        plunger.position.y += kPlungerStep;
        changeBy(fluid, {0, -kFillStep});
        changeBy(getNode("blood"), {kFillStep, kFillStep});
        if (plunger.position.y >= kPlungerIn) {
            SV::BloodTestBool = false;
            tween::moveTo(*movingInjectionGp1, {99, 10}, kHalfSecond);
            tween::rotateTo(*movingInjectionGp1, 90, kHalfSecond);
            aimHint({-180, 80}, {55, 265});
            Node& glass = getNode("glass");
            // From here the glass itself can be dragged, through its own row in kPickUps.
            kTrayTags.arm(glass);
            pulseForever(glass, kPulse, 0.4s);
        }
    }
    lastTouchPosition = world().pointer.canvasPosition();
}

// Here both strokes follow a rising finger, unlike in injectionFillingDrag, so only the flags tell
// drawing out from pushing in.
void TouchTools::injectionFillingDrag2(const Ref<Node>& image) {
    Node& plunger = *image;
    Node& fluid = getNode("injectionFluid");
    auto& sound = getNode("InjectionSound").get<AudioSource>();
    const float rise = fingerRise();
    if (SV::injHandleBool && plunger.position.y > kPlungerOut && rise > 0) {
        plunger.position.y -= kPlungerStep;
        changeBy(fluid, {0, kFillStep});
        if (!sound.isPlaying()) sound.play();
        if (plunger.position.y <= kPlungerOut) {
            // Moved to the top canvas before the tween starts, so that the target point counts in
            // the canvas's space and not in that of the former parent.
            movingInjectionGp1->setParent(canvasOf(*movingInjectionGp1));
            tween::moveTo(*movingInjectionGp1, {228, -383}, kHalfSecond);
            tween::rotateTo(*movingInjectionGp1, 0, kHalfSecond);
            SV::injHandleBool = false;
            // The hand is mirrored for this sweep only; the end of the second stroke turns it
            // back.
            handHint().scale = {-1, 1};
            aimHint({139, -279}, {-65, 117});
            kTrayTags.arm(*movingInjectionGp1);
            getNode("InjectionColl").get<Collider>().enable();
        }
    } else if (SV::BloodTestBool && plunger.position.y < kPlungerIn && rise > 0) {
        if (!sound.isPlaying()) sound.play();
        plunger.position.y += kPlungerStep;
        changeBy(fluid, {0, -kFillStep});
        if (plunger.position.y >= kPlungerIn) {
            SV::BloodTestBool = false;
            tween::moveTo(*movingInjectionGp1, {228, -383}, kHalfSecond);
            pulseTapHere();
            // Must be up before DisableImage has finished waiting: it marks the syringe as used,
            // so that it is hidden although its tray is locked. It also lets the next tap on the
            // hand fade the veins.
            SV::VeinHide = true;
            handHint().scale = {1, 1};
            showHint(false);
            aimHint({200, 326}, {142, 326});
            start(&TouchTools::DisableImage, movingInjectionGp1);
            PatientFace::react(&PatientFace::cheer);
        }
    }
    lastTouchPosition = world().pointer.canvasPosition();
}

void TouchTools::beltStretchFunction(const Ref<Node>& /*image*/) {
    if (!SV::beltStretchEnable) return;
    // Lowered at once, so that further touches don't restart the belt. The step then hands over to
    // HandPressFunction through handPress.
    SV::beltStretchEnable = false;
    Node& belt = getNode("movingBelt2");
    belt.get<Image>().enable();
    belt.get<PositionTween>().playForward();
    showHint(false);
    aimHint({50, -423}, {115, 144}, 1s);
    pulseTapHere();
    SV::handPress = true;
}

// The same spot on the hand serves two steps. With handPress up, the hand closes and the veins
// fade in; with VeinHide up, after the needle is out, the veins fade away, the hand opens and the
// belt may be taken off.
void TouchTools::HandPressFunction(const Ref<Node>& /*image*/) {
    log::debug("hand pressed");
    Image& veins = imageOf("Veins");
    if (SV::handPress) {
        SV::handPress = false;
        tween::stop(getNode("TapHere"));
        imageOf("TapHere").disable();
        start(&TouchTools::HandPressAnimation, Ref<Node>(getNode("Character")));
        // Made transparent before it is enabled, so that the veins don't flash up at full strength
        // before the fade.
        veins.opacity = 0;
        veins.enable();
        veins.crossFade(1, 2s);
    } else if (SV::VeinHide) {
        SV::VeinHide = false;
        imageOf("TapHere").disable();
        veins.crossFade(0, 2s);
        imageOf("CottonMedicine").crossFade(0, 2s);
        start(&TouchTools::ReverseHandAnimation, Ref<Node>(getNode("Character")));
        showHint(true);
        SV::beltShrinkEnable = true;
    }
}

void TouchTools::showHandFrame(Node& obj, int frame) const {
    obj.get<Image>().picture = fmt::format("Gameplay_2/char_{}_hand/{}", SV::CharacterSelect, frame);
}

// Takes 0.5 + 3 × 0.2 = 1.1 s. There is no wait after the last picture, so a caller that awaits it
// goes on as soon as that one is shown.
Routine TouchTools::playHandFrames(Ref<Node> obj, std::array<int, 4> frames) {
    co_await wait(0.5s);
    for (std::size_t index = 0; index < frames.size(); ++index) {
        showHandFrame(*obj, frames.at(index));
        if (index + 1 < frames.size()) co_await wait(0.2s);
    }
}

Routine TouchTools::HandPressAnimation(Ref<Node> obj) {
    co_await playHandFrames(obj, {2, 3, 4, 5});
    showHint(true);
    // Scenes differ in which swab they hold, and the first name wins. Without either, the hint is
    // shown but no tool is armed.
    Node* swab = findNode("CottonTray");
    if (!swab) swab = findNode("CottonTray2");
    if (!swab) co_return;
    kTrayTags.arm(*swab);
    start(&TouchTools::NextToolAnimate, Ref<Node>(swab));
}

// Begins at 4 because picture 5 is already showing, and ends on 1, the one set in onStart.
Routine TouchTools::ReverseHandAnimation(Ref<Node> obj) { co_await playHandFrames(obj, {4, 3, 2, 1}); }

void TouchTools::beltShrinkFunction(const Ref<Node>& image) {
    if (!SV::beltShrinkEnable) return;
    SV::beltShrinkEnable = false;
    showHint(false);
    image->get<PositionTween>().playReverse();
    start(&TouchTools::NextGamePlay);
}

// The tray that is present tells which scene this is, and so which one follows. With neither tray,
// nothing is loaded.
Routine TouchTools::NextGamePlay() {
    co_await wait(1.5s);
    if (findNode("SyrengeTray")) {
        CallGamePlay3();
    } else if (findNode("MedicineTray")) {
        CallGamePlay5();
    }
}

void TouchTools::SyrengeMoveOut(const Ref<Node>& /*image*/) {
    if (!SV::SyrengeMoveOut) return;
    SV::SyrengeMoveOut = false;
    pulseTapHere();
    SV::VeinHide = true;
    Node& syringe = getNode("movingSyrenge");
    // The sideways move waits for the 0.5 s that this one takes, so the syringe finishes its
    // vertical move before it slides away.
    tween::moveToY(syringe, -100, kHalfSecond);
    tween::moveToX(syringe, -500, {.time = 0.5s, .ease = Ease::Linear, .delay = 0.5s});
    // It fades as it slides, so that it is gone before the edge of its layer could cut it off in sight.
    tween::fadeTo(syringe, 0, {.time = kSyringeFade, .delay = 0.5s});
    showHint(false);
    aimHint({200, 326}, {142, 326});
    PatientFace::react(&PatientFace::cheer);
}

void TouchTools::fadeTowards(int scene) {
    exit->StopIEnum();
    // Stored before the fade begins, since LoadScene reads it to choose the scene.
    GamePlayNo = scene;
    FadeObj->node().show();
    // The cover takes touches again, so that nothing beneath it can be pressed on the way out.
    FadeObj->node().get<Image>().acceptsTouches = true;
    FadeObj->playReverse();
}

void TouchTools::CallGamePlay4() {
    playSound(kButtonSound);
    fadeTowards(4);
}

void TouchTools::LoadScene() {
    log::debug("No:{}", GamePlayNo);
    constexpr std::array<const char*, 4> kScenes{"GamePlay2_BD", "GamePlay3_BD", "GamePlay4_BD", "FinalScreen_BD"};
    // Scene 2 is entry 0 and scene 5 is entry 3, the final screen. Any other number loads nothing.
    if (GamePlayNo >= 2 && GamePlayNo <= 5) world().scenes.load(kScenes.at(GamePlayNo - 2));
}

void TouchTools::BackButtonTestingScene() {
    playSound(kButtonSound);
    BloodParticleTesting->hide();
    getNode("Popup").get<ScaleTween>().enable();
}

// Leaves in the middle of a run: unlike the final screen's button, it sends no completion report
// and unlocks nothing.
void TouchTools::HomeButton() {
    exit->StopIEnum();
    playSound(kButtonSound);
    SV::resetAllVariables();
    world().scenes.load("SelectionScene");
}

} // namespace game
