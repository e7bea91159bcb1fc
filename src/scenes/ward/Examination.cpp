/*
 * Builds the checkup scene: one manager, and a canvas whose layers hold the patients, meters,
 * trays, ghosts, held tools and hints. The chosen patient decides the room and where each tool's
 * target, hint and ghost go. Within a tray, each tool points to the one after it through
 * `nextTool`; the manager holds the trays, the hints of each tray's first tool and the popup that
 * ends the first round. Everything is wired once, at build time, and the tools' scripts and the
 * manager run the play from there.
 */
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/checkup/BPTool.h"
#include "game/ward/checkup/OxygenTool.h"
#include "game/ward/checkup/SthethoTool.h"
#include "game/ward/checkup/TabletTool.h"
#include "game/ward/checkup/ThermometerTool.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"
#include "scenes/ward/Tray.h"
#include "scenes/ward/WardScenes.h"

namespace scenes {
namespace {

/// Where each patient's body parts are. They follow the spots that the tools snap to.
struct Anatomy {
    Vec2 mouth;
    Vec2 chest;
    Vec2 arm;
};

// One row for each patient, in patient order, so patient 3 uses row 2. A new patient needs a row
// here as well as a higher `kWardPatients`.
constexpr std::array<Anatomy, kWardPatients> kAnatomy{{
    {{0, -22}, {12, -145}, {109, -164}},
    {{10, 232}, {72, 56}, {194, 1}},
    {{2, 192}, {52, 16}, {143, -21}},
    {{8, 105}, {52, -64}, {160, -95}},
    {{11, 111}, {52, -54}, {155, -73}},
}};

/// The scene's layers, back to front, and what all its tools refer to.
struct Room {
    GamePlay1Manager& manager;
    Node& patients;
    Node& meters;
    Node& trays;
    Node& ghosts;
    Node& hand;
    Node& hints;
};

// `CharacterSelect` counts from 1, so it must be set before the scene is built. A value of 0, or
// one above the number of patients, makes `at` throw instead of reading past the table.
const Anatomy& anatomy() { return kAnatomy.at(StaticVariables::CharacterSelect - 1); }

void addPatients(const Room& room) {
    GamePlay1Manager& manager = room.manager;
    const bool baby = StaticVariables::CharacterSelect == 1;
    if (!baby) addImage(room.patients, {.art = "rooms/ward/examination"});
    // `BabyBG` is bound for each patient, so the manager has a node to refer to either way: the
    // hidden nursery picture for patient 1, an empty hidden node for the others.
    manager.BabyBG = baby ? addImage(room.patients, {.art = "rooms/ward/nursery", .shown = false}).node()
                          : addHidden(room.patients, "Nursery");
    const Person& sitter = patient(StaticVariables::CharacterSelect);
    // The seat goes below the mouth by the sitter's seat depth, so the chair follows the figure if
    // its mouth is moved. The chair widens for a broad body but doesn't shrink for a narrow one: a
    // scale of 1.1 gives 1.1, and 0.8 gives 1.
    manager.Chair =
        addChair(room.patients, anatomy().mouth - Vec2(0, seatDepth(sitter)), std::max(1.F, sitter.bodyScale.x));

    // All the patients are built, each at their own mouth, and left hidden. The three lists grow
    // together, so index `number - 1` is the same patient in `Character`, `Smile` and `Pain`.
    for (int number = 1; number <= kWardPatients; ++number) {
        const Figure figure = addFigure(room.patients, patient(number), kAnatomy.at(number - 1).mouth);
        figure.root.hide();
        manager.Character.emplace_back(figure.root);
        manager.Smile.emplace_back(figure.smile.node());
        manager.Pain.emplace_back(figure.pain.node());
    }
}

/// A tool with its target on the patient's `part`, its hints, its ghost and its sparkles.
template <class Tool>
Tool& addTool(const Room& room, Node& tray, const ToolLook& look, Vec2 Anatomy::*part) {
    auto& tool = addTraySlot<Tool>({tray, room.hand}, look);
    const Vec2 spot = anatomy().*part;
    tool._gameMangaer1 = room.manager;
    addTarget(room.patients, std::string(tool.targetName()), spot);
    tool.hint = addDragHint(room.hints, restingPlace(tool), spot, look.name + "Hint");
    // This hint ends on patient 1's body part, whoever is chosen. For the cuff and patient 3,
    // `hint` ends at (143, -21) and `hintBaby` at (109, -164); for patient 1 the two end on the
    // same spot.
    tool.hintBaby = addDragHint(room.hints, restingPlace(tool), kAnatomy[0].*part, look.name + "BabyHint");
    tool.finishParticles = addEffect(room.hints, look.name + "Sparkles", spot, starBurst()).node();

    // The ghost shows the tool as it looks in the hand, on the spot where it belongs. It stays
    // hidden until something shows `hintObject`.
    Node& ghost =
        addImage(room.ghosts, {.art = look.handArt, .at = spot, .name = look.name + "Ghost", .shown = false}).node();
    ghost.add<AlphaTween>(0.3F, 0.7F, TweenTiming{.duration = 0.4s, .loop = Loop::PingPong});
    tool.hintObject = ghost;
    return tool;
}

void addSlowDownWarning(const Room& room, BPToolScript& bulb) {
    // Only the wash's image is disabled, not its node, which also carries the plate and the
    // `SP_Slowdown` script. The plate stays out of sight by its scale of 0.
    Image& flash = addWash(room.hints, "SlowDownWarning", {kCoral.r, kCoral.g, kCoral.b, 0.14F});
    flash.disable();
    Node& plate = addImage(flash.node(), {.art = "ward/checkup/warning_plate", .at = {0, 330}, .scale = 0}).node();
    addText(plate, {.text = "Slowly!", .at = {80, 2}, .size = 70});
    bulb._slowdown = flash.node().add<SP_Slowdown>();

    // Once warned, the player keeps a snail on the meter as a reminder.
    Node& reminder =
        addImage(*bulb.BPReader, {.art = "ward/checkup/snail", .at = {-40, 158}, .scale = 0.7F, .shown = false}).node();
    addImage(reminder, {.art = "ward/checkup/lamp", .at = {-14, 62}}).node().add<slowDownAnim>();
    bulb.slowDown = reminder;
}

BPTool& addCuff(const Room& room, Node& tray) {
    auto& cuff = addTool<BPTool>(room, tray,
                                 {.name = "Cuff",
                                  .trayArt = "ward/checkup/cuff_tray",
                                  .handArt = "ward/checkup/cuff",
                                  .x = -205,
                                  .reach = {{-45, -45}, {150, 140}},
                                  .armed = true},
                                 &Anatomy::arm);
    // The bulb's script sits on the part of the cuff that moves, so its touch area and tap hint
    // travel with the cuff.
    auto& bulb = cuff.moveableGO->add<BPToolScript>();
    bulb._bpTool = cuff;
    bulb._gameMangaer1 = room.manager;
    bulb.spriteOfMovableTool1 = "ward/checkup/cuff_squeezed";
    bulb.spriteOfMovableTool2 = "ward/checkup/cuff";
    bulb.toolRaycast = addTouchArea(bulb.node(), "Bulb", {0, -16}, {230, 230});
    // The area starts off, so that a press there doesn't count as a squeeze while the cuff is
    // still to be put on.
    bulb.toolRaycast->disable();
    auto& presses = bulb.toolRaycast->node().add<TouchEvents>();
    presses.pressed.add(bulb, &BPToolScript::Press);
    presses.released.add(bulb, &BPToolScript::Unpress);
    bulb.BpPressHint = addTapHint(bulb.node(), {4, -34}, "BulbHint");

    bulb.BPReader =
        addImage(room.meters,
                 {.art = "ward/checkup/meter", .at = {BPToolScript::kMeterOffScreen, -250}, .name = "Meter"})
            .node();
    bulb.niddle =
        addImage(*bulb.BPReader, {.art = "ward/checkup/needle", .name = "Needle", .angle = BPToolScript::kNeedleAtRest})
            .node();
    // This must come after `BPReader` is set, because the snail is hung on the meter through it.
    addSlowDownWarning(room, bulb);
    return cuff;
}

ThermometerTool& addThermometer(const Room& room, Node& tray) {
    auto& tool = addTool<ThermometerTool>(room, tray,
                                          {.name = "Thermometer",
                                           .trayArt = "ward/checkup/thermometer_tray",
                                           .handArt = "ward/checkup/thermometer",
                                           .reach = {{-45, -45}, {120, 45}}},
                                          &Anatomy::mouth);
    Node& gauge = addImage(room.meters, {.art = "ward/checkup/fever_gauge"}).node();
    // The gauge moves in from the left at a fixed height, and the fever bar, being its child,
    // comes along.
    tool.thermometerBack = slide(gauge, {-640, -196}, {-262, -196});
    tool.thermometerBar = addImage(gauge, {.art = "ward/checkup/fever", .name = "Fever"});
    tool.thermometerBar->fillFrom = FillFrom::Bottom;
    tool.thermometerBar->setFill(0);
    return tool;
}

SthethoTool& addStethoscope(const Room& room, Node& tray) {
    constexpr float kTraceWidth = 240;
    auto& tool = addTool<SthethoTool>(room, tray,
                                      {.name = "Stethoscope",
                                       .trayArt = "ward/checkup/stethoscope_tray",
                                       .handArt = "ward/checkup/stethoscope",
                                       .x = 205},
                                      &Anatomy::chest);
    Node& monitor = addImage(room.meters, {.art = "ward/checkup/monitor"}).node();
    tool.SthethoscopeMachine = slide(monitor, {-700, -280}, {-190, -280});
    Node& screen = monitor.addChild("Screen", {0, 14});
    screen.add<ClipRect>(Rect::around({0, 0}, {kTraceWidth, 124}));
    // Two copies of the trace run side by side, 240 apart. In 1.2 s the first goes from 0 to -240
    // and the second from 240 to 0, so when both jump back the picture looks the same and the line
    // seems endless. The linear ease keeps the speed even across the jump, and the clip hides what
    // lies outside the screen.
    const auto addTrace = [&](float x) -> PositionTween& {
        auto& scroll = slide(addImage(screen, {.art = "ward/checkup/trace"}).node(), {x, 0}, {x - kTraceWidth, 0}, 1.2s,
                             Ease::Linear);
        scroll.loop = Loop::Repeat;
        return scroll;
    };
    tool.health1 = addTrace(0);
    tool.health2 = addTrace(kTraceWidth);
    return tool;
}

void addFirstTray(const Room& room) {
    Node& tray = addImage(room.trays, {.art = "ui/hud/tray", .name = "CheckUpTray"}).node();
    room.manager.toolLayer1 = slide(tray, kTrayAt - kTrayAway, kTrayAt, 0.6s);
    // The first tray's slide is enabled at once. The second tray's is only handed to the manager.
    room.manager.toolLayer1->enable();

    BPTool& cuff = addCuff(room, tray);
    cuff.nextTool = addThermometer(room, tray);
    // `cuff.nextTool` is the thermometer set on the line above, so these two lines can't be
    // swapped. The order is cuff, thermometer, stethoscope, and only the first is armed.
    cuff.nextTool->nextTool = addStethoscope(room, tray);
    room.manager.bpHint = cuff.hint;
    room.manager.bpHint2 = cuff.hintBaby;
}

void addSecondTray(const Room& room, SwitchNextScene& switcher) {
    Node& tray = addImage(room.trays, {.art = "ui/hud/tray", .name = "MedicineTray", .shown = false}).node();
    room.manager.tool2 = tray;
    // It comes from the side opposite to the first tray's start and stops at the same place.
    room.manager.toolLayer2 = slide(tray, kTrayAt + kTrayAway, kTrayAt, 0.8s);

    auto& mask = addTool<OxygenTool>(
        room, tray,
        {.name = "Mask", .trayArt = "ward/checkup/mask_tray", .handArt = "ward/checkup/mask", .x = -140, .armed = true},
        &Anatomy::mouth);
    mask.OxygenParticles = addEffect(room.hints, "Oxygen", {0, 0}, risingBubbles()).node();
    auto& tablet = addTool<TabletTool>(
        room, tray,
        {.name = "Tablet", .trayArt = "ward/checkup/tablet_tray", .handArt = "ward/checkup/tablet", .x = 140},
        &Anatomy::mouth);
    tablet._switchNextScene = switcher;
    mask.nextTool = tablet;
    room.manager.oxygemMaskHint = mask.hint;
    room.manager.oxygemMaskHin2 = mask.hintBaby;
}

void addResultsPopup(Node& hud, GamePlay1Manager& manager) {
    const StepPopup popup = addStepPopup(hud, {.name = "ResultsPopup", .title = "All checked!"});
    float x = -160;
    for (const char* tool : {"cuff_tray", "thermometer_tray", "stethoscope_tray"}) {
        addImage(popup.panel, {.art = std::string("ward/checkup/") + tool, .at = {x, 84}, .scale = 0.9F});
        // The time passed grows with `x`, so the ticks follow each other from left to right: -160
        // gives 0.4 s, 0 gives 0.6 s and 160 gives 0.8 s.
        popIn(addImage(popup.panel, {.art = "ward/chart/ticked", .at = {x, -24}}).node(), Seconds(0.6F + x / 800));
        x += 160;
    }
    popup.next.onClick(manager, &GamePlay1Manager::PopupPanelClose);
    manager.popupGP = popup.root;
}

} // namespace

void buildExamination(Node& root) {
    Node& canvas = Canvas::create(root);
    // Braces evaluate their items from left to right, so the layers join the canvas in the order
    // written, back to front. Reordering the members of `Room` means reordering these too, and
    // changes what covers what.
    const Room room{root.addChild("Examination").add<GamePlay1Manager>(),
                    canvas.addChild("Patients"),
                    canvas.addChild("Meters"),
                    canvas.addChild("Trays"),
                    canvas.addChild("Ghosts"),
                    canvas.addChild("Hand"),
                    canvas.addChild("Hints")};
    // The patients go in first, so that the targets which the tools add to the same layer come
    // after the figures.
    addPatients(room);
    addFirstTray(room);
    addSecondTray(room, addSceneSwitcher(root));
    addResultsPopup(addLevelHud(root).canvas, room.manager);
}

} // namespace scenes
