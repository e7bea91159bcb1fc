/*
 * Builds the asthma operation as five tools used in turn: the mask, the suction tube, the dryer,
 * the spray and the inhaler. The mask and the inhaler work on the patient in the room view, and
 * the three between them on the airway in the close-up. Each tool pairs a dragging component with
 * a step component on one node and gets a target and a hint. The room is made first, then the
 * patient and the airway, because the tools take references to their parts.
 */
#include "game/shell/state/MyConstants.h"
#include "game/surgery/clinic/asthma/AsthmaTools.h"
#include "game/surgery/frame/PatientIntro.h"
#include "scenes/pieces/Effects.h"
#include "scenes/surgery/OperationRoom.h"
#include "scenes/surgery/SurgeryScenes.h"

namespace scenes {
namespace {

using namespace game::Kelvora;

constexpr int kLeo = 4;
// Both versions of the patient are placed by this point, and the inhaler aims at it, so the target
// follows if it is moved.
constexpr Vec2 kMouth{0, 0.2F};
constexpr float kPatientScale = 1.5F;
/// Over the nose and mouth, so that the mask covers both.
constexpr Vec2 kMaskSpot{0.06F, 0.5F};
/// In the close-up: the airway, and where each tool works on it.
constexpr Vec2 kAirwayAt{0, 0.6F};
// The three spots lie in the close-up's own coordinates, not the airway's, and run down it from
// 2.6 to 2 to 1.5.
constexpr Vec2 kSuctionSpot{0, 2.6F};
constexpr Vec2 kDryerSpot{0, 2};
constexpr Vec2 kSpraySpot{0, 1.5F};

// Calling it with a name gives that picture's path in this folder; add() places the picture as a
// sprite.
const Sheet art{"surgery/asthma/"};

// Takes the rising bubbles and changes only the picture, the direction and the speed. The
// directions lie within 10 either side of 90, which keeps the stream narrow.
ParticleStyle warmAir() {
    ParticleStyle style = risingBubbles();
    style.pictures = {art("warm_air")};
    style.direction = {80, 100};
    style.speed = {160, 260};
    return style;
}

ParticleStyle mist() {
    ParticleStyle style = starBurst();
    style.pictures = {"ui/particles/puff", "ui/particles/bubble"};
    style.speed = {120, 320};
    style.gravity = {0, 40};
    return style;
}

// The step goes on the same node as the drag component, which is why the callers can reach the
// MoveTool through the step they get back. Drag is a parameter because the spray needs MoveTool_2
// instead.
template <class Step, class Drag = MoveTool>
Step& addStepTool(OperationRoom& room, const SpriteToolLook& look, Collider& target) {
    auto& drag = addDraggedTool<Drag>(room, look);
    addToolHint(room, drag.node(), target);
    return drag.node().template add<Step>();
}

// Holds references to sprites that belong to the scene, so it can be passed about freely but owns
// nothing.
struct Airway {
    Sprite& swollen;
    Sprite& better;
    Sprite& clear;
};

Airway addAirway(OperationRoom& room) {
    art.add(room.zoom, "chest", {0, 0}, kPatientOrder);
    Node& airway = room.zoom.addChild("Airway", kAirwayAt);
    // The three pictures lie on one spot in rising order, so a later one covers those before it
    // once it is switched on.
    const Airway pictures{art.add(airway, "airway_swollen", {0, 0}, kPatientOrder + 1, "nerve1"),
                          art.add(airway, "airway_better", {0, 0}, kPatientOrder + 2, "nerve2"),
                          art.add(airway, "airway_clear", {0, 0}, kPatientOrder + 3, "nerve3")};
    // Over the airway's top, which runs up his neck.
    art.add(room.zoom, "chin", {0, 0}, kPatientOrder + 4);
    // Only the swollen airway shows until the suction clears it: the suction tube switches the others on.
    pictures.better.disable();
    pictures.clear.disable();
    return pictures;
}

// Needs the patient in the gown, whose eyes, worried look and smile the step changes.
void addMask(OperationRoom& room, const SeatedPatient& leo) {
    Collider& spot = addSpriteTarget(room.character, "OxygenCollider", kMaskSpot);
    auto& mask =
        addStepTool<Asthma_Oxygen>(room, {.name = "Mask", .trayArt = art("mask_tray"), .handArt = art("mask")}, spot);
    mask._eyeAnim = leo.face.lids.node().get<CharEye_SP>();
    mask.angryExpression = leo.face.head.descendant("Worry");
    mask.normalExpression = leo.face.smile.node();
    Particles& oxygen = addSpriteEffect(room.character, "Oxygen", risingBubbles());
    // Slightly above the mouth, at (0, 0.3), which is under the mask when it is in place.
    oxygen.node().position = kMouth + Vec2(0, 0.1F);
    mask.oxygenParticles = oxygen;
    // Breathing easy, the patient is ready for the airway: the view closes in as the mask goes back, while the tray
    // waits the longer for the suction tube.
    SwitchScene& views = room.views;
    // The zero delay starts the change of view as soon as the mask is handed back.
    mask.node().get<MoveTool>().handedBack.add(views,
                                               [&views] { views.start(&SwitchScene::SwitchToZoomScene, Seconds(0s)); });
}

// Aims at the airway's top and receives all three pictures, since this step moves the airway on
// from its swollen state.
void addSucker(OperationRoom& room, const Airway& airway) {
    Collider& spot = addSpriteTarget(room.zoom, "SuckerCollider", kSuctionSpot);
    auto& sucker = addStepTool<Asthma_Sucker>(
        room, {.name = "Sucker", .trayArt = art("sucker_tray"), .handArt = art("sucker"), .hitAt = {0.18F, 1.4F}},
        spot);
    sucker.nerve1 = airway.swollen;
    sucker.nerve2 = airway.better;
    sucker.nerve3 = airway.clear;
    // Hangs on the part in the hand, so it travels with the tube. At scale 0 it cannot be seen
    // until the step lets it grow.
    Node& bulge = art.add(sucker.node().part(kInHand), "bulge", {-0.02F, 2.72F}, kToolOrder + 21).node();
    bulge.setScale(0);
    sucker.bulge = bulge;
    // The shaking, 4 to either side, is prepared but switched off, so the tube hangs still while
    // it is being dragged.
    sucker.node().add<AngleTween>(-4.F, 4.F, TweenTiming{.duration = 0.3s, .loop = Loop::PingPong}).disable();
    // Set on this tool and on the inhaler, the two whose targets lie in a different view from the
    // tool before.
    sucker.node().get<MoveTool>().isSwitchScene = true;
}

void addDryer(OperationRoom& room) {
    Collider& spot = addSpriteTarget(room.zoom, "DryerCollider", kDryerSpot);
    auto& dryer = addStepTool<Asthma_Dryer>(
        room, {.name = "Dryer", .trayArt = art("dryer_tray"), .handArt = art("dryer"), .hitAt = {0, 2.2F}}, spot);
    Particles& air = addSpriteEffect(room.zoom, "WarmAir", warmAir());
    // The air comes out at the same point that the dryer is dragged to.
    air.node().position = kDryerSpot;
    dryer.dryerParticle = air;
}

// Works in two stages: the tool is dragged to its spot, and then the bottle is pressed. The drag
// belongs to the tool's node and the press to the bottle inside it.
void addSpray(OperationRoom& room) {
    Collider& spot = addSpriteTarget(room.zoom, "SprayCollider", kSpraySpot);
    auto& tray = addStepTool<Asthma_Spray, MoveTool_2>(
        room, {.name = "Spray", .trayArt = art("spray_tray"), .handArt = ""}, spot);
    // Two colliders in the hand would compete for the touch, so this one is off and the bottle
    // brings its own.
    tray.node().part(kInHand).get<Collider>().disable();
    Sprite& bottle = art.add(tray.node().part(kInHand), "spray", {0, 0}, kToolOrder + 20, "SprayBottle");
    bottle.node().add<Collider>(Vec2{1.2F, 1.6F}, Vec2{-0.4F, 0.9F});
    auto& press = bottle.node().add<Asthma_SprayPress>();
    // Lies exactly over the bottle in the same order and stays hidden until the press swaps it in.
    press.pressed_spray = art.add(bottle.node(), "spray_pressed", {0, 0}, kToolOrder + 20).node();
    press.pressed_spray->hide();
    Particles& puff = addSpriteEffect(room.zoom, "SprayMist", mist());
    puff.node().position = kSpraySpot;
    press.SprayParticle = puff;
    Node& hint = addSpriteTapHint(room, kSpraySpot + Vec2(0.6F, -0.7F), "SprayTapHint");
    // Both stages hold the same hint, so one can show it and the other take it away.
    tray.pressHint = hint;
    press.pressHint = hint;
}

// Returns to the patient's face, so its target is a child of the character and not of the
// close-up.
void addInhaler(OperationRoom& room) {
    Collider& spot = addSpriteTarget(room.character, "AsthmaCollider", kMouth);
    auto& inhaler = addStepTool<Asthma_Inhaler>(
        room, {.name = "Inhaler", .trayArt = art("inhaler_tray"), .handArt = art("inhaler"), .hitAt = {0.09F, -0.21F}},
        spot);
    // In the middle of the puffer's sleeve, which lies a little right of the finger, above its mouthpiece.
    inhaler.medicine =
        art.add(inhaler.node().part(kInHand), "canister", {0.09F, 0.82F}, kToolOrder + 19, "medicine").node();
    // The inhaler ends the operation. If a step is ever added after it, isLastTool has to move to
    // that step.
    auto& drag = inhaler.node().get<MoveTool>();
    drag.isSwitchScene = true;
    drag.isLastTool = true;
}

} // namespace

void buildAsthma(Node& root) {
    OperationRoom room =
        addOperationRoom(root, {.patient = HubPatient::Asthma, .playedFlag = Kelvora::MyConstants::ASTHMA_PLAYED});
    // Two versions of the same patient sit on the same spot, and the change into the gown goes
    // from the first to the second.
    const SeatedPatient dressed = addDressedPatient(room.character, kLeo, kMouth, kPatientScale, Seat::Chair);
    const SeatedPatient leo = addGownedPatient(room.character, kLeo, "tan", kMouth, kPatientScale, Seat::Chair);
    addChangeIntoGown(room, dressed, leo, kMouth + Vec2(0.4F, -1));
    const Airway airway = addAirway(room);
    addMask(room, leo);
    addSucker(room, airway);
    addDryer(room);
    addSpray(room);
    addInhaler(room);
}

} // namespace scenes
