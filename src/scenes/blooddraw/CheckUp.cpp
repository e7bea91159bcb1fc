/*
 * Builds the check-up, in which four instruments go from their trays to spots on a seated patient.
 * The room is made first, because its stage and touch tools are handed to the steps that follow:
 * the patient, the meters, the drop targets and the trays. Names tie the pieces together: the hint
 * sweeps refer to trays and targets by the strings that these are created with, so a rename has to
 * be made in both places.
 */
#include "game/blooddraw/TrayLanding.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "scenes/blooddraw/BloodDrawScenes.h"
#include "scenes/blooddraw/Room.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Motion.h"

namespace scenes {
namespace {

using namespace blooddraw;

/// The patient is seen closer than in the ward, so that the thermometer's spot is on the forehead.
constexpr Vec2 kMouth{-13, 115};
constexpr float kCloseUp = 1.25F;
/// Where the cuff's band sits when its bulb is at the cuff's spot, and where the stethoscope's chest piece sits.
constexpr Vec2 kBandOffset{140, 150};
constexpr Vec2 kChestPieceOffset{-25, 20};
constexpr Vec2 kTrayBarAt{0, -500};
constexpr Vec2 kMaskTrayAt{-226, -497};

// A tray on the bar, paired with the picture that stands for its instrument while it is in the
// hand.
struct Instrument {
    TrayLook tray;
    TwinLook twin;
};

// The twin is added under `hand`, not under its tray, so the tray's TrayLanding is given the
// twin's node to know which instrument belongs to it.
void addInstrument(Node& trays, Node& hand, game::TouchTools& tools, const Instrument& instrument) {
    Image& tray = addTray(trays, tools, instrument.tray);
    tray.node().add<game::TrayLanding>().twin = addTwin(hand, instrument.twin).node();
}

void addTrays(const Room& room) {
    Node& trays = room.stage.addChild("Trays");
    addImage(trays, {.art = "ui/hud/tray", .at = kTrayBarAt, .name = "TrayBar"});
    Node& hand = room.stage.addChild("Hand");
    // The trays stand evenly along the bar, each picture's middle on its place; an instrument flies home to its own
    // landing spot, and its tray glides from there into place.
    const std::array instruments{
        Instrument{{"TrayOxygenMask", "blooddraw/checkup/mask_tray", kMaskTrayAt, 0.62F, 0, false},
                   {"movingOxygenMask", "ward/checkup/mask", {-212, -468}, Rect::around({0, 0}, {110, 110})}},
        Instrument{{"TrayBloodPressure", "blooddraw/checkup/cuff_tray", {-78, -500}, 0.9F},
                   {"movingBpTool", "blooddraw/checkup/cuff", {-91, -537}, Rect::around(kBandOffset, {110, 110})}},
        Instrument{
            {.name = "TrayThermometer", .art = "blooddraw/checkup/scanner_tray", .at = {36, -499}, .scale = 0.9F},
            {"movingThermometer", "blooddraw/checkup/scanner", {-13, -468}, Rect::around({0, 0}, {100, 100}), 0, 1.3F}},
        Instrument{{"TraySthetoscope", "ward/checkup/stethoscope_tray", {218, -497}, 0.8F},
                   {"movingSthethCable",
                    "ward/checkup/stethoscope",
                    {207, -455},
                    Rect::around(kChestPieceOffset, {110, 110}),
                    0,
                    0.8F}},
    };
    for (const Instrument& instrument : instruments) addInstrument(trays, hand, room.tools, instrument);
    // This looks the tray up by name, so it has to come after the loop that adds it. The same goes
    // for the cuff below.
    room.tools.Tool1 = getNode("TrayOxygenMask");

    Node& cuff = hand.descendant("movingBpTool");
    auto& reading = addText(cuff, {.text = "", .at = {-60, 90}, .size = 40, .name = "BPText"});
    // As the cuff's first child, the reading is drawn behind any other children; it also starts
    // empty and disabled.
    reading.node().setSiblingIndex(0);
    reading.disable();
}

void addMeters(Node& stage) {
    Node& meters = stage.addChild("Meters");
    Node& gauge = addImage(meters, {.art = "ward/checkup/fever_gauge", .name = "thermometerBack"}).node();
    // Both points are at height 150, so the gauge comes in sideways, from x -640 to -250.
    slide(gauge, {-640, 150}, {-250, 150});
    Image& bar = addImage(gauge, {.art = "blooddraw/checkup/fever_bar", .at = {-16, -128}, .name = "thermometerBar"});
    // With no height the bar cannot be seen, and its tween is disabled here, so it stays empty
    // until that is enabled. It then grows to 0.7 of its height in 3.5 seconds, fast at first:
    // OutQuad has covered three quarters of the way at half time, a height of 0.525.
    bar.node().scale = {1, 0};
    bar.node()
        .add<ScaleTween>(Vec2(1, 0), Vec2(1, 0.7F), TweenTiming{.duration = 3.5s, .ease = Ease::OutQuad})
        .disable();

    Node& monitor = addImage(meters, {.art = "blooddraw/checkup/monitor", .name = "SthethoscopeMachine"}).node();
    slide(monitor, {-700, -300}, {0, -300});
    addImage(monitor, {.art = "Gameplay_1/statho machine/health_1", .at = {-40, 6}, .name = "Trace"});
    addImage(monitor, {.art = "Gameplay_1/statho machine/heart_1", .at = {136, 8}, .name = "Heart"});
}

void addTargets(const Room& room, Node& smile) {
    Node& targets = room.stage.addChild("Targets");
    // Makes a drop target that shares the patient's smile. The collider's state is set outright,
    // and only the mask's target starts with it on.
    const auto target = [&](std::string name, Vec2 at, Vec2 size, bool on) {
        auto& check = addDropTarget(targets, std::move(name), at, size);
        check.smile = smile;
        check.node().get<Collider>().setEnabled(on);
    };
    target("OxygenColl", kMouth, {130, 120}, true);
    // The target lies where the band ends up, not the bulb: (30, -262) plus the band's offset is
    // (170, -112). The hint sweep subtracts the same offset to get back to the bulb's spot.
    target("BpCollider", Vec2(30, -262) + kBandOffset, {130, 150}, false);
    target("TemperatueColl", {5, 313}, {160, 110}, false);
    target("SthethColl", Vec2(38, -80) + kChestPieceOffset, {150, 150}, false);

    Node& bubbles = room.stage.addChild("OxygenParticles", kMouth);
    ParticleStyle puffs = risingBubbles();
    puffs.duration = 2.5s;
    for (const char* name : {"Bubbles", "MoreBubbles"}) addIdleEffect(bubbles, name, {0, 0}, puffs);
}

} // namespace

void buildBloodDrawCheckUp(Node& root) {
    // Adding (122, 32) undoes the fingertip's offset, so that the finger and not the hand's middle
    // points at the spot. From the mask tray at (-226, -497) the hand starts at (-104, -465).
    const Room room = addRoom(root, {.background = "rooms/ward/examination",
                                     .fingertip = {-122, -32},
                                     .hintFrom = kMaskTrayAt + Vec2(122, 32),
                                     .hintTo = kMouth + Vec2(122, 32),
                                     .sweeps = {
                                         {{212, -182}, {"TrayBloodPressure"}, {"BpCollider", -kBandOffset}},
                                         {{71, 306}, {"TrayThermometer"}, {"TemperatueColl"}},
                                         {{131, -123}, {"TraySthetoscope"}, {"SthethColl", -kChestPieceOffset}},
                                     }});
    room.tools.startsRun = true;
    const Person& person = patient(game::StaticVariables::CharacterSelect + game::kWardPatients);
    Node& patients = room.stage.addChild("Patients", kMouth);
    // The patient goes behind what the room has already put on the stage.
    patients.setSiblingIndex(0);
    // The node's origin is at the mouth, so the close-up enlarges the patient around it and the
    // mask's target at kMouth still fits.
    patients.setScale(kCloseUp);
    // The chair widens with a broad patient but never shrinks for a slim one: a body scale of 1.2
    // gives 1.2, and 0.8 gives 1.
    addChair(patients, {0, -seatDepth(person)}, std::max(1.F, person.bodyScale.x));
    const Figure figure = addFigure(patients, person, {0, 0});
    addMeters(room.stage);
    addTargets(room, figure.smile.node());
    addTrays(room);
    // Last, since anything added to the stage afterwards could cover the hints.
    bringHintsToFront(room);
}

} // namespace scenes
