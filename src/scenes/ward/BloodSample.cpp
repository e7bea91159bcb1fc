#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/bloodsample/CottonRubTool.h"
#include "game/ward/bloodsample/CottonTool.h"
#include "game/ward/bloodsample/GamePlay2Manager.h"
#include "game/ward/bloodsample/bloodBottleTool.h"
#include "game/ward/hints/HintScripts.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/ward/Arms.h"
#include "scenes/ward/Tray.h"
#include "scenes/ward/WardScenes.h"

#include <array>

namespace scenes {
namespace {

/// How the arm lies in one of the two scenes. Everything is drawn to where the needle goes in.
struct Layout {
    bool wrist;
    /// Where the needle's tip is once it is in, which is where the veins are.
    Vec2 vein;
    /// Where the arm's picture goes, and how large.
    Vec2 arm;
    float armScale;
    /// The needle's picture within the tool, so that its tip and its end fall on the spots where the tool goes.
    Vec2 needlePicture;
    /// The tools' places along the tray.
    float swabX, needleX, bottleX, beltX = 0;
};

constexpr Vec2 pushedIn(const NeedleSpots& spots) { return {spots.snapped.x, spots.pushedInY}; }

/// The needle's tip, and its end where the bottle goes in, from the tool's pivot.
constexpr Vec2 kNeedleTip{-60, 80};
constexpr Vec2 kNeedleEnd = bloodBottleTool::kOnArmNeedle - pushedIn(SyrengeTool::kArm);
/// The wrist's scene puts the bottle a little nearer to the needle's pivot, so its picture sits higher in the tool.
constexpr Vec2 kWristPicture = bloodBottleTool::kOnWristNeedle - pushedIn(SyrengeTool::kWrist) - kNeedleEnd;
constexpr float kWristScale = 1.2F;

constexpr Layout kArmLayout{.wrist = false,
                            .vein = pushedIn(SyrengeTool::kArm) + kNeedleTip,
                            .arm = pushedIn(SyrengeTool::kArm) + kNeedleTip,
                            .armScale = 1,
                            .needlePicture = {0, 0},
                            .swabX = -80,
                            .needleX = 80,
                            .bottleX = 240,
                            .beltX = -240};
constexpr Layout kWristLayout{.wrist = true,
                              .vein = pushedIn(SyrengeTool::kWrist) + kWristPicture + kNeedleTip,
                              .arm = pushedIn(SyrengeTool::kWrist) + kWristPicture + kNeedleTip -
                                     Vec2{kWristOnArm * kWristScale, 0},
                              .armScale = kWristScale,
                              .needlePicture = kWristPicture,
                              .swabX = -205,
                              .needleX = 0,
                              .bottleX = 205};

constexpr int kBloodSampleScene = 2;

/// Lying straight out, the longer arms are drawn a little smaller about the elbow, so that the open hand of each
/// patient stays whole on the narrowest screen.
constexpr std::array<float, kWardPatients> kOutstretched{1, 0.84F, 0.92F, 1, 1};

float armScaleOf(const Layout& layout, int patient) {
    return layout.wrist ? layout.armScale : layout.armScale * kOutstretched.at(patient - 1);
}

/// Where the patient's face looks on, and where the bars are.
constexpr Vec2 kFaceAt{212, 356};
constexpr Vec2 kBarAt{-124, 330};
constexpr Vec2 kBagAt{-170, -470};
/// The kidney dish of the room's picture, where the cotton rests.
constexpr Vec2 kCottonDishAt{-190, -272};
/// The belt goes round the upper arm, this far from the elbow.
constexpr float kBeltFromElbow = -200;
constexpr Vec2 kRubTarget{56, 100};
const Rect kRubReach = Rect::around({0, 0}, {40, 70});

/// The scene's layers, back to front, and what all its tools refer to.
struct Room {
    const Layout& layout;
    GamePlay2Manager& manager;
    TapOnHandScript& hand;
    Node& patients;
    Node& skin;
    Node& trays;
    Node& held;
    Node& bag;
    Node& hints;
};

const char* veinsArt(const Layout& layout) {
    return layout.wrist ? "ward/bloodsample/veins_wrist" : "ward/bloodsample/veins_arm";
}

void addFaceBubble(Node& parent, const Person& person) {
    constexpr float kHeadScale = 0.56F;
    Node& bubble = addImage(parent, {.art = "ward/bloodsample/face_bubble", .at = kFaceAt}).node();
    addImage(bubble, {.art = "ward/bloodsample/face_disc", .colour = person.colour});
    Node& face = bubble.addChild("Face", {0, -64});
    face.setScale(kHeadScale);
    addHead(face, person, {0, 0});
}

/// The patients, each with their own arm and hand; the one being served is shown.
void addPatients(const Room& room) {
    for (int number = 1; number <= kWardPatients; ++number) {
        const Person& person = patient(number);
        Node& shown = addHidden(room.patients, person.name);
        addFaceBubble(shown, person);
        addImage(shown, {.art = "ward/bloodsample/armrest", .at = room.layout.arm + Vec2(60, -18)});
        Node& arm =
            addImage(shown, {.art = armArt(number), .at = room.layout.arm, .scale = armScaleOf(room.layout, number)})
                .node();
        Image& hand = addImage(arm, {.art = handFrame(number, 0), .at = {kWristOnArm, 0}, .name = "Hand"});
        room.hand.CharacterImg.at(number - 1) = hand;
        for (int frame = 0; frame < TapOnHandScript::kFrames; ++frame)
            room.hand.SprChar.at(number - 1).emplace_back(handFrame(number, frame));
        room.manager.CharacterObjects.emplace_back(shown);
    }
}

/// Of the patient who is here.
Vec2 handCentre(const Layout& layout) {
    return layout.arm + Vec2(kWristOnArm + kPalmMiddle, 0) * armScaleOf(layout, StaticVariables::CharacterSelect);
}

/// The marker that asks for a tap on the hand, and the veins that the taps under it bring out.
void addHandTaps(const Room& room) {
    TapOnHandScript& hand = room.hand;
    const Vec2 palm = handCentre(room.layout);
    Image& handArea = addTouchArea(room.skin, "HandTap", palm, {180, 160});
    handArea.node().add<TouchEvents>().pressed.add(hand, &TapOnHandScript::TapHandFunction);
    Node& marker = addHidden(room.hints, "TapHere", palm);
    addImage(marker, {.art = "ui/hud/ring", .scale = 1.1F});
    addHand(marker, {6, -6});
    hand.TapHere = marker;

    GamePlay2Manager& manager = room.manager;
    manager.vein = addImage(room.skin, {.art = veinsArt(room.layout), .at = room.layout.vein, .name = "Veins"});
    hand.veins = manager.vein;
    Node& taps = addHidden(room.skin, "VeinTaps", room.layout.vein);
    // It stays clear of the middle of the palm, which is tapped before and after it is there.
    Image& area = addTouchArea(taps, "VeinArea", {0, 0}, {140, 150});
    area.node().add<TouchEvents>().pressed.add(manager, &GamePlay2Manager::tap7Times);
    addWardBar(taps, kBarAt - room.layout.vein, taps);
    manager.Tap7Object = hand.Tap7Times = taps;
    manager.TapCircleHint = hand.circleHintForVeins = addRingHint(room.hints, room.layout.vein, "VeinRing");
    manager.TapHint = hand.handHintForVeins = addTapHint(room.hints, room.layout.vein, "VeinHint");
    manager.TapParticles = addEffect(room.hints, "VeinSparkles", room.layout.vein, starBurst()).node();
}

/// A stain that a rub builds up over the veins, with the rub's hint and bar.
Image& addStain(const Room& room, const std::string& name, const std::string& art) {
    Image& stain = addImage(room.skin, {.art = art, .at = room.layout.vein, .name = name});
    stain.node().add<Collider>(kRubTarget);
    Node& rubbing = addHidden(room.hints, name + "Rubbing", room.layout.vein);
    addRubHint(rubbing, {0, 0}).show();
    addWardBar(rubbing, kBarAt - room.layout.vein, stain.node());
    stain.node().add<HintObjectReference>().hintObject = rubbing;
    return stain;
}

/// Where a rub tool is at home, when that is not where the tray puts it: its place under its own node, and that
/// place on the canvas.
struct Home {
    Vec2 inSlot;
    Vec2 onCanvas;
};

template <class Tool>
Tool& addRubTool(const Room& room, const Tray& tray, const ToolLook& look, Image& stain,
                 std::optional<Home> home = {}) {
    auto& tool = addTraySlot<Tool>(tray, look);
    if (home) tool.stationartyPos = home->inSlot;
    tool.medicine = stain;
    tool.finishParticles = addEffect(room.hints, look.name + "Sparkles", room.layout.vein, starBurst()).node();
    const Vec2 from = home ? home->onCanvas : restingPlace(tool);
    tool.hint = addDragHint(room.hints, from, room.layout.vein, look.name + "Hint");
    return tool;
}

Vec2 beltSpot(const Layout& layout) { return layout.vein + Vec2(kBeltFromElbow, 0); }

BeltFixTool& addBelt(const Room& room, const Tray& tray, float x) {
    auto& belt = addTraySlot<BeltFixTool>(tray, {.name = "Belt",
                                                 .trayArt = "ward/bloodsample/belt_tray",
                                                 .handArt = "ward/bloodsample/belt",
                                                 .x = x,
                                                 .armed = true});
    const Vec2 spot = beltSpot(room.layout);
    addTarget(room.held, "BeltColl", spot - BeltFixTool::kOnTarget);
    belt.belt2 = slide(
        addImage(*belt.moveableGO, {.art = "ward/bloodsample/belt_tail", .name = "BeltTail", .shown = false}).node(),
        {0, -70}, {0, -104}, 0.3s, Ease::OutBack);
    // Taps go to areas where the tools come to rest, not to the tools' pictures: a press there while a missed tool
    // glides home would otherwise reach the tool and pick it up again.
    Image& area = addTouchArea(room.held, "BeltTap", spot, kTouchSize + Vec2(0, 40));
    area.node().add<TouchEvents>().pressed.add(belt, &BeltFixTool::beltStretchFunction);
    belt.hint = addDragHint(room.hints, restingPlace(belt), spot, "BeltHint");
    belt.hint2 = addTapHint(room.hints, spot, "BeltTightenHint");
    belt.beltMoveBackHint = addTapHint(room.hints, spot, "BeltLoosenHint");
    belt.finishParticles = addEffect(room.hints, "BeltSparkles", spot, starBurst()).node();
    belt._tapOnHand = room.hand;
    belt._gamePlay2Manager = room.manager;
    room.manager.hint1 = belt.hint;
    return belt;
}

/// Snapped and pushed in, the needle's tip is on the veins.
Vec2 needleSpot(const Layout& layout) { return layout.vein - kNeedleTip - layout.needlePicture; }

SyrengeTool& addNeedle(const Room& room, const Tray& tray, float x) {
    auto& needle = addTraySlot<SyrengeTool>(tray, {.name = "Syringe",
                                                   .trayArt = "ward/bloodsample/syringe_tray",
                                                   .handArt = "ward/bloodsample/syringe",
                                                   .x = x,
                                                   .reach = Rect::around(kNeedleTip / 2.F, {110, 130})});
    const Layout& layout = room.layout;
    needle.wristGamePlay = layout.wrist;
    needle.moveableGO->position = layout.needlePicture;
    addTarget(room.held, "SyrengeColl", layout.vein, {70, 70});

    auto& socket = needle.moveableGO->addChild("BloodBottleColl", kNeedleEnd).add<Collider>(Vec2{80, 80});
    socket.disable();
    needle.syrengeBoxColl = socket;
    const Vec2 spot = needleSpot(layout);
    Image& area = addTouchArea(room.held, "SyringeTap", spot + layout.needlePicture + kNeedleEnd / 2.F, {150, 150});
    area.node().add<TouchEvents>().pressed.add(needle, &SyrengeTool::syrengePointerDown);

    needle.hint = addDragHint(room.hints, restingPlace(needle), layout.vein, "SyringeHint");
    Node& ghost = addImage(room.held, {.art = "ward/bloodsample/syringe",
                                       .at = spot + layout.needlePicture,
                                       .name = "SyringeGhost",
                                       .shown = false})
                      .node();
    ghost.add<AlphaTween>(0.3F, 0.7F, TweenTiming{.duration = 0.4s, .loop = Loop::PingPong});
    needle.hintObject = ghost;
    needle.syrengeMoveOutHint = addTapHint(room.hints, spot + layout.needlePicture + kNeedleEnd / 2.F, "PullOutHint");
    needle.particles = addEffect(room.hints, "NeedleSparkles", layout.vein, starBurst()).node();
    needle._tapOnHand = room.hand;
    return needle;
}

ParticleStyle bloodFlow() {
    return {.pictures = {"ui/particles/heart"},
            .rate = 9,
            .area = {20, 20},
            .direction = {-60, -40},
            .speed = {120, 170},
            .life = {0.9F, 1.2F},
            .size = {0.3F, 0.45F}};
}

bloodBottleTool& addBottle(const Room& room, const Tray& tray, float x, SyrengeTool& needle, PositionTween& trayMove) {
    auto& bottle = addTraySlot<bloodBottleTool>(tray, {.name = "Bottle",
                                                       .trayArt = "ward/bloodsample/bottle_tray",
                                                       .handArt = "ward/bloodsample/bottle",
                                                       .x = x,
                                                       .reach = Rect::around({0, 0}, {90, 90})});
    const Layout& layout = room.layout;
    bottle.wristGamePlay = layout.wrist;
    bottle._syrengeTool = needle;
    Image& blood = addImage(*bottle.moveableGO, {.art = "ward/bloodsample/bottle_blood", .name = "Blood"});
    blood.fillFrom = FillFrom::Bottom;
    blood.setFill(0);
    bottle.bloodfillingImg = blood;

    auto& needlePicture = needle.moveableGO->get<Image>();
    bottle.movingSyrenge = needlePicture;
    bottle.syrengeWithBlood = "ward/bloodsample/syringe_blood";
    bottle.syrengeWithoutBlood = "ward/bloodsample/syringe";
    needlePicture.node()
        .add<FrameAnimation>(std::vector<Picture>{"ward/bloodsample/syringe_blood", "ward/bloodsample/syringe_flow"},
                             0.18s)
        .disable();
    bottle.movingBloodParticles = addEffect(needlePicture.node(), "BloodFlow", kNeedleEnd * 0.25F, bloodFlow()).node();
    bottle.ToolLayer = trayMove;

    const Vec2 onNeedle = layout.wrist ? bloodBottleTool::kOnWristNeedle : bloodBottleTool::kOnArmNeedle;
    Node& bag =
        addImage(room.bag,
                 {.art = "ward/bloodsample/bag_back", .at = kBagAt, .name = "MedicinebagParent", .shown = false})
            .node();
    bag.add<Collider>(Vec2{210, 210}, Vec2{0, 20});
    addImage(bag, {.art = "ward/bloodsample/bag_front"});
    addRingHint(bag, {0, 40}, "BagRing").show();
    bottle.medicineBag = bag;
    bottle.hint = addDragHint(room.hints, restingPlace(bottle), onNeedle, "BottleHint");
    bottle.nextHint = addDragHint(room.hints, onNeedle, kBagAt + Vec2(0, 40), "BagHint");
    needle.nextTool = bottle;
    needle.nextToolHint = bottle.hint;
    return bottle;
}

CottonRubTool& addCotton(const Room& room, SwitchNextScene& switcher) {
    Image& stain = addStain(room, "cottonMedicine", "ward/bloodsample/cotton_glow");
    room.hand.cottonMedicine = stain;
    // It waits out of sight until the hand brings it into the kidney dish on the table, and goes back there once
    // it has been used, rather than lying about where the tray was.
    Node& slot = room.trays.addChild("CottonSlot", kCottonDishAt);
    auto& cotton = addRubTool<CottonRubTool>(room, {slot, room.held},
                                             {.name = "Cotton",
                                              .trayArt = "ward/bloodsample/cotton",
                                              .handArt = "ward/bloodsample/cotton",
                                              .x = kTrayAway.x,
                                              .reach = kRubReach},
                                             stain, Home{{0, 0}, kCottonDishAt});
    cotton._switchNextScene = switcher;
    cotton.gamplayNum = kBloodSampleScene;
    room.hand.cottonTool = cotton;
    room.hand.cottonHint = cotton.hint;
    return cotton;
}

void addTray(const Room& room) {
    Node& tray = addImage(room.trays, {.art = "ui/hud/tray", .name = "BloodTray"}).node();
    PositionTween& trayMove = slide(tray, kTrayAt - kTrayAway, kTrayAt, 0.6s);
    trayMove.enable();
    const Tray slots{tray, room.held};
    const Layout& layout = room.layout;

    Image& swabStain = addStain(room, "alcoholSwapColor", "ward/bloodsample/alcohol_stain");
    auto& swab = addRubTool<CottonTool>(room, slots,
                                        {.name = "Swab",
                                         .trayArt = "ward/bloodsample/swab_tray",
                                         .handArt = "ward/bloodsample/swab",
                                         .x = layout.swabX,
                                         .reach = kRubReach},
                                        swabStain);
    room.manager.alcohalSnapTool = swab;
    room.manager.alcohalSnapHint = swab.hint;

    SyrengeTool& needle = addNeedle(room, slots, layout.needleX);
    swab.nextTool = needle;
    swab.nextToolHint = needle.hint;
    bloodBottleTool& bottle = addBottle(room, slots, layout.bottleX, needle, trayMove);
    bottle.syrengeMoveOuthint = needle.syrengeMoveOutHint;

    if (layout.wrist) return;
    BeltFixTool& belt = addBelt(room, slots, layout.beltX);
    belt._syrengeTool = needle;
    belt.syrengeMoveOuthint = needle.syrengeMoveOutHint;
    bottle._beltFixTool = belt;
    bottle.beltMoveBackHint = belt.beltMoveBackHint;
}

void buildScene(Node& root, const Layout& layout) {
    Node& canvas = Canvas::create(root);
    addImage(canvas, {.art = "ward/bloodsample/room"});
    Node& scripts = root.addChild(layout.wrist ? "WristBloodSample" : "BloodSample");
    const Room room{layout, scripts.add<GamePlay2Manager>(), scripts.add<TapOnHandScript>(),
                    canvas.addChild("Patients"), canvas.addChild("Skin"), canvas.addChild("Trays"),
                    canvas.addChild("Held"),
                    // Over the held tools, so that the bottle goes into it.
                    canvas.addChild("Bag"), canvas.addChild("Hints")};
    room.manager._tapOnHand = room.hand;
    room.manager.wristGamePlay = layout.wrist;
    room.hand.gamplayNum = kBloodSampleScene;
    addPatients(room);
    addHandTaps(room);
    SwitchNextScene& switcher = addSceneSwitcher(root);
    addTray(room);
    addCotton(room, switcher);
    addLevelHud(root);
}

} // namespace

void buildBloodSample(Node& root) { buildScene(root, kArmLayout); }

void buildWristBloodSample(Node& root) { buildScene(root, kWristLayout); }

} // namespace scenes
