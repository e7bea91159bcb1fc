#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/FaceAnimations.h"
#include "game/ward/bloodsample/CottonRubTool.h"
#include "game/ward/hints/HintScripts.h"
#include "game/ward/injection/GamePlay4Manager.h"
#include "game/ward/injection/InjectionToolScript.h"
#include "game/ward/injection/SaniplastTool.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/ward/Arms.h"
#include "scenes/ward/Tray.h"
#include "scenes/ward/WardScenes.h"

#include <array>

namespace scenes {
namespace {

using Syringe = InjectionToolScript;

/// From the syringe's pivot to the tip of its needle, as it is drawn.
constexpr Vec2 kNeedleTip{0, 212};
/// The plunger's thumb rest, below the plunger's own pivot.
constexpr Vec2 kThumbRest{0, -126};
constexpr Vec2 kBarrelTop{0, 120};
/// The bottle's middle, in its tray, so that the needle dips into its cap when the syringe stands in it.
constexpr Vec2 kBottleAt{-200, -13};
/// Small enough for each pass of a rub from side to side to leave the spot and come back.
constexpr Vec2 kRubReach{70, 70};
constexpr Vec2 kRubSpot{60, 60};

/// From the armrest's middle down to the top of the cupboard under it, which stands on the room's floor.
constexpr float kStandBelowArmrest = 60;

/// How big each patient's arm is drawn. An open hand must stay on the narrowest screen.
constexpr std::array<float, kWardPatients> kArmScales{0.54F, 0.9F, 0.86F, 0.9F, 0.88F};

/// Where the needle goes in: the crease of the elbow, just where the syringe stands on the arm.
Vec2 injectionSite() { return Syringe::kOnArm + rotated(kNeedleTip, Syringe::kOnArmAngle); }
Vec2 inTray(Vec2 trayPoint) { return kTrayAt + trayPoint; }

struct Room {
    GamePlay4Manager& manager;
    Node& patients;
    Node& skin;
    Node& trays;
    Node& hand;
    Node& hints;
    CharacterAnimation& faces;
};

/// The patient sits behind the armrest, seen down to where their arm lies on it, on the side that the arm comes
/// from, so that it reaches out from their shoulder. Their blinks and their wince come from the room's face
/// animation. Returns their smile.
Node& addSitter(Node& patient, int number) {
    constexpr Vec2 kMouthAt{-150, 352};
    constexpr float kScale = 0.56F;
    const float armTop = injectionSite().y + 60;
    Node& sitter = patient.addChild("Sitter");
    sitter.add<ClipRect>(Rect{{-kWidestView.x / 2, armTop}, kWidestView / 2.F});
    Node& figure = sitter.addChild("Figure", kMouthAt);
    figure.setScale(kScale);
    const Figure person = addFigure(figure, scenes::patient(number), {0, 0}, Blinking::ByOthers);
    // The wince waits, switched off, where the face animation looks for it.
    person.pain.disable();
    person.pain.node().show();
    return person.smile.node();
}

/// The patient's arm on the armrest, with a hand whose fist can be clenched. Returns the smile of the patient who
/// is here.
Node& addArms(const Room& room, TapOnHandScript& hand) {
    Node* smile = nullptr;
    for (int number = 1; number <= kWardPatients; ++number) {
        Node& patient = addHidden(room.patients, "Patient" + std::to_string(number));
        Node& ownSmile = addSitter(patient, number);
        if (number == StaticVariables::CharacterSelect) smile = &ownSmile;
        const float armrestY = injectionSite().y - 70;
        addImage(patient, {.art = "ward/injection/armrest_stand", .at = {0, armrestY - kStandBelowArmrest}});
        addImage(patient, {.art = "ward/injection/armrest", .at = {0, armrestY}});
        Node& arm = patient.addChild("ArmRest", injectionSite());
        arm.setScale(kArmScales.at(number - 1));
        addImage(arm, {.art = seatedArmArt(number), .name = "Arm"});
        Image& palm = addImage(arm, {.art = handFrame(number, 0), .at = {kWristOnArm, 0}, .name = "Hand"});
        for (int frame = 0; frame < TapOnHandScript::kFrames; ++frame)
            hand.SprChar.at(number - 1).emplace_back(handFrame(number, frame));
        hand.CharacterImg.at(number - 1) = palm;
        addTouchArea(palm.node(), "HandTouch", {kPalmMiddle, 0}, {170, 170})
            .node()
            .add<TouchEvents>()
            .pressed.add(hand, &TapOnHandScript::TapHandFunction);
        room.manager.CharacterObjects.emplace_back(patient);
        room.faces.Character.emplace_back(patient);
    }
    return *smile;
}

/// The fist, and the taps that bring out the veins, for the patients who have them.
void addVeinTaps(const Room& room, TapOnHandScript& hand) {
    const Vec2 site = injectionSite();
    const Vec2 forearm = site + Vec2(kWristOnArm / 2, 0);
    const Vec2 fist = site + Vec2(kWristOnArm + kPalmMiddle, 0);

    room.manager.vein = addImage(room.skin, {.art = "ward/injection/veins", .at = site, .name = "Veins"});
    hand.veins = room.manager.vein;
    hand.TapHere = addTapHint(room.hints, fist, "TapHere");

    Node& taps = addTouchArea(room.hints, "VeinTaps", forearm, {260, 170}).node();
    taps.hide();
    taps.add<TouchEvents>().pressed.add(room.manager, &VeinTaps::tap7Times);
    addWardBar(taps, {0, -150}, taps);
    room.manager.Tap7Object = hand.Tap7Times = taps;
    room.manager.TapCircleHint = hand.circleHintForVeins = addRingHint(room.hints, forearm, "VeinRing");
    room.manager.TapHint = hand.handHintForVeins = addTapHint(room.hints, forearm, "VeinTapHint");
    room.manager.cottonParticles = addEffect(room.hints, "VeinSparkles", forearm, starBurst()).node();
    hand.gamplayNum = CottonRubTool::kInjectionScene;
    room.manager._tapOnHand = hand;
}

/// The syringe's moving look: the barrel, the medicine in it, the plunger, and the barrel's glass over them.
void addSyringeInside(Syringe& syringe) {
    Node& look = *syringe.moveableGO;
    Node& fluid = addImage(look, {.art = "ward/injection/syringe_fluid", .at = kBarrelTop, .name = "Medicine"}).node();
    fluid.scale = {1, 0};
    syringe.fluidFill = fluid;

    Node& plunger =
        addImage(look, {.art = "ward/injection/syringe_plunger", .at = {0, Syringe::kPushedIn}, .name = "Plunger"})
            .node();
    syringe.injectionHandle = plunger;
    // The stroke hints start where the thumb is when the plunger wakes, and the thumb travels from there. Its area
    // reaches a full travel either way, so that a finger that goes back to where the hand points still works it.
    constexpr float kTravel = Syringe::kPushedIn - Syringe::kPulledOut;
    Image& thumb = addTouchArea(plunger, "Thumb", kThumbRest, {150, 150 + 2 * kTravel});
    thumb.acceptsTouches = false;
    thumb.node().add<TouchEvents>().dragged.add(syringe, &Syringe::fillingDrag);
    syringe.handleTouch = thumb;
    addImage(look, {.art = "ward/injection/syringe_front", .name = "Glass"});
}

/// Where the plunger's thumb rest is once the syringe has reached a spot, for the stroke hints.
Vec2 thumbAt(Vec2 pivot, float angle, float plunger) { return pivot + rotated(Vec2(0, plunger) + kThumbRest, angle); }

Syringe& addSyringe(const Room& room, Node& tray) {
    addTarget(addImage(tray, {.art = "ward/injection/bottle", .at = kBottleAt, .name = "Bottle"}).node(),
              "MedicineTray", {0, 0}, {130, 160});
    auto& syringe = addTraySlot<Syringe>({tray, room.hand}, {.name = "Syringe",
                                                             .trayArt = "ward/injection/syringe_tray",
                                                             .handArt = "ward/injection/syringe_back",
                                                             .x = -40,
                                                             .reach = Rect::around({0, 90}, {110, 280})});
    addSyringeInside(syringe);

    const Vec2 site = injectionSite();
    const Vec2 parked = inTray(Syringe::kParked);
    Node& toBottle = addDragHint(room.hints, restingPlace(syringe), inTray(kBottleAt), "SyringeHint");
    syringe.hint = toBottle;
    room.manager.injectionHint = toBottle;
    const Vec2 fillThumb = inTray(thumbAt(Syringe::kInBottle, 180, Syringe::kPushedIn));
    syringe.hint2 = addStrokeHint(room.hints, fillThumb, fillThumb + Vec2(0, 170), "FillHint");
    syringe.hint3 = addDragHint(room.hints, parked, site, "ToArmHint");
    const Vec2 pushThumb = thumbAt(Syringe::kOnArm, Syringe::kOnArmAngle, Syringe::kPulledOut);
    syringe.hint4 = addStrokeHint(room.hints, pushThumb, pushThumb + Vec2(0, 150), "PushHint");
    syringe.particles = addEffect(room.hints, "SyringeSparkles", site, starBurst()).node();

    Collider& onArm = addTarget(room.skin, "InjectionColl", site, {110, 110});
    onArm.disable();
    onArm.node().add<HintObjectReference>().hintObject = addRingHint(room.hints, site, "SiteRing");
    syringe.injectionColl = onArm;

    Image& puncture = addImage(
        room.hand, {.art = "ward/injection/puncture", .at = site, .name = "InjectionRedPoint", .shown = false});
    puncture.node().add<Collider>(Vec2(90, 90));
    syringe.injectionRedPoint = puncture;
    room.manager.injectionTool = syringe;
    syringe.needleIn.add(room.faces, &CharacterAnimation::PainAnimation);
    return syringe;
}

CottonRubTool& addCotton(const Room& room, Node& tray) {
    auto& cotton = addTraySlot<CottonRubTool>({tray, room.hand}, {.name = "Cotton",
                                                                  .trayArt = "ward/injection/cotton_tray",
                                                                  .handArt = "ward/injection/cotton",
                                                                  .x = 110,
                                                                  .reach = Rect::around({0, 0}, kRubReach)});
    cotton.gamplayNum = CottonRubTool::kInjectionScene;
    const Vec2 site = injectionSite();
    Image& rubbed = addImage(room.skin, {.art = "ward/injection/rubbed", .at = site, .name = "cottonMedicine"});
    rubbed.node().add<Collider>(kRubSpot);
    rubbed.node().add<HintObjectReference>().hintObject = addRubHint(room.hints, site, "RubHint");
    cotton.medicine = rubbed;
    cotton.finishParticles = addEffect(room.hints, "CottonSparkles", site, starBurst()).node();
    cotton.hint = addDragHint(room.hints, restingPlace(cotton), site, "CottonHint");
    return cotton;
}

SaniplastTool& addPlaster(const Room& room, Node& tray, SwitchNextScene& switcher, Syringe& syringe) {
    auto& plaster = addTraySlot<SaniplastTool>(
        {tray, room.hand},
        {.name = "Plaster", .trayArt = "ward/injection/plaster_tray", .handArt = "ward/injection/plaster", .x = 250});
    plaster.injectionColl = syringe.injectionColl;
    plaster._switchNextScene = switcher;
    plaster.finishParticles = addEffect(room.hints, "PlasterSparkles", injectionSite(), starBurst()).node();
    plaster.hint = addDragHint(room.hints, restingPlace(plaster), injectionSite(), "PlasterHint");
    return plaster;
}

/// Returns the plaster.
SaniplastTool& addTray(const Room& room, SwitchNextScene& switcher, TapOnHandScript& hand) {
    Node& tray = addImage(room.trays, {.art = "ui/hud/tray", .at = kTrayAt, .name = "InjectionTray"}).node();
    Syringe& syringe = addSyringe(room, tray);
    CottonRubTool& cotton = addCotton(room, tray);
    SaniplastTool& plaster = addPlaster(room, tray, switcher, syringe);
    syringe.nextTool = cotton;
    syringe.nextToolHint = cotton.hint;
    cotton.nextTool = plaster;
    cotton.nextToolHint = plaster.hint;
    hand.cottonMedicine = cotton.medicine;
    return plaster;
}

} // namespace

void buildInjection(Node& root) {
    Node& canvas = Canvas::create(root);
    auto& manager = root.addChild("Injection").add<GamePlay4Manager>();
    addImage(canvas, {.art = "rooms/ward/examination"});
    const Room room{manager,
                    canvas.addChild("Patients"),
                    canvas.addChild("Skin"),
                    canvas.addChild("Trays"),
                    canvas.addChild("Hand"),
                    canvas.addChild("Hints"),
                    root.addChild("Faces").add<CharacterAnimation>()};
    auto& hand = root.addChild("HandTaps").add<TapOnHandScript>();
    Node& smile = addArms(room, hand);
    addVeinTaps(room, hand);
    addTray(room, addSceneSwitcher(root), hand).smile = smile;
    addLevelHud(root);
}

} // namespace scenes
