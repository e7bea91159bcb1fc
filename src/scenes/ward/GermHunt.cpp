/*
 * Builds the lab scene, which plays in two stages. On the bench, the syringe takes blood from the
 * bottle to the slide, and the slide goes to the analyser. The slide holds the hidden cell view,
 * where a stick steers the magnifier and three tools deal with the germs it finds. The dropper,
 * the last tool, holds the manager, which holds the closing popup. The parts refer to each other
 * directly, so several of them must be built in a set order.
 */
#include "game/ward/lab/GermHunt.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/lab/GermTools.h"
#include "game/ward/lab/bloodSampleGlassTool.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"
#include "scenes/ward/Lab.h"
#include "scenes/ward/WardScenes.h"

namespace scenes {
namespace {

/// The magnifier steps a tenth of a world unit a frame. At this camera size that is about 5 canvas units, so it
/// crosses the cell view in about 1.5 s: quick enough to be fun, slow enough for a small hand to stop on a germ.
constexpr float kGermHuntCameraSize = 12.5F;

/// The bench's origin on the canvas. The syringe's and the slide's spots are measured from here.
constexpr Vec2 kBenchAt{0, -160};
/// Far enough in for its needle to stay inside the tray.
constexpr Vec2 kSyringeHome{-150, -368};
/// The needle goes a little way into the cap, and ends on the middle of the slide.
constexpr Vec2 kBottleCap = InjectionTool::kAtStandBottle - Vec2(0, kNeedleLength - 10);
// The sums measure from the syringe's origin down its needle: the cap's point is 10 units above
// the needle's end, and the slide's middle 7 units below it. Moving a syringe stop moves the
// bottle or the slide with it.
constexpr Vec2 kSlideAt = InjectionTool::kAtGlass - Vec2(0, kNeedleLength + 7);
constexpr Vec2 kSlotAt{170, 100};
/// Where the syringe is while it draws blood and while it gives it, on the canvas.
constexpr Vec2 kDrawsAt = kBenchAt + InjectionTool::kAtStandBottle;
// The bench's children use bench units, while the hints layer uses canvas units, so `kBenchAt` is
// added once for anything that goes there. The slot, at (170, 100) on the bench, is at (170, -60)
// on the canvas.
constexpr Vec2 kGivesAt = kBenchAt + InjectionTool::kAtGlass;

/// The cell view's middle on the canvas; the germs, the magnifier and the tools at work are measured from here.
constexpr Vec2 kCellViewAt{0, 10};
constexpr Vec2 kMagnifierStart{150, -250};
/// The tools wait at the dock, off screen to the right until they are wanted.
constexpr Vec2 kDockAt{100, -535};
constexpr Vec2 kJoystickAt{-200, -535};

struct Cell {
    const char* name;
    const char* art;
    Vec2 from;
};
constexpr std::array<Cell, 9> kCells{{
    {"whiteCell1", "white_cell", {-120, 240}},
    {"whiteCell2", "white_cell", {190, 60}},
    {"whiteCell3", "white_cell", {150, -120}},
    {"RedCell1", "red_cell", {60, 300}},
    {"RedCell2", "red_cell", {-230, 190}},
    {"RedCell3", "red_cell", {-60, -300}},
    {"RedCell4", "red_cell", {-200, -330}},
    {"RedCell5", "red_cell", {230, -150}},
    {"RedCell6", "red_cell", {-40, 60}},
}};

struct Germ {
    const char* name;
    const char* art;
    Vec2 at;
};
// One pimple, three bacteria and one virus make the five germs that the counter's "0/5" stands
// for. Adding a germ means changing that text too.
constexpr Germ kPimple{"pimple", "pimple", {-177, 0}};
constexpr std::array<Germ, 3> kBacteria{{
    {"bacteria1", "bacterium", {-30, 137}},
    {"bacteria2", "bacterium", {0, 374}},
    {"bacteria3", "bacterium", {-74, -199}},
}};
constexpr Germ kDropperGerm{"dropperGerm", "virus", {-163, 135}};

struct Lab {
    Node& canvas;
    Node& bench;
    Node& hints;
    SwitchNextScene& switcher;
};

Collider& addGerm(Node& parent, const Germ& germ, bool shown = true) {
    Image& picture = addImage(parent, {.art = std::string("ward/lab/") + germ.art, .at = germ.at, .name = germ.name});
    sway(picture.node(), 8, 0.9s);
    picture.node().setShown(shown);
    // The collider is added whether or not the germ is shown, so a hidden germ is ready as soon as
    // its node is.
    return picture.node().add<Collider>(Vec2(90, 90));
}

bloodSampleGlassTool& addSlide(const Lab& lab, InjectionTool& syringe) {
    addImage(lab.bench, {.art = "ward/lab/analyser", .at = kSlotAt});
    Image& slot = addImage(lab.bench, {.art = "ward/lab/slot_slide", .at = kSlotAt, .name = "machineGlass"});
    // This hides only the slot's picture. Its node stays on and carries the collider added below,
    // so the slot can be found while it still looks empty.
    slot.disable();
    slot.node().add<Collider>(Vec2(120, 90));

    // The bench serves both as the slide's tray and as the layer it is held in, so its position is
    // in bench units in either case.
    auto& slide = addTraySlot<bloodSampleGlassTool>({lab.bench, lab.bench}, {.name = "Slide",
                                                                             .trayArt = "ward/lab/slide_tray",
                                                                             .handArt = "ward/lab/slide",
                                                                             .reach = Rect::around({0, 0}, {150, 90}),
                                                                             .pulses = false});
    slide.node().position = kSlideAt;
    Node& smear = addImage(slide.node(), {.art = "ward/lab/smear", .name = "Smear"}).node();
    // The smear starts at nothing, and the syringe gets it because the blood on the slide comes
    // from there.
    smear.setScale(0);
    syringe.bloodInGlass = smear;
    slide.particles = addEffect(lab.hints, "SlideSparkles", kBenchAt + kSlotAt, starBurst()).node();

    // The syringe's target is a node of its own on the slide's spot, so it can be switched on and
    // off without touching the slide's own grab area. It starts off.
    Node& glass = lab.bench.addChild("glass", kSlideAt);
    syringe.glass = glass.add<Collider>(Vec2(150, 90));
    syringe.glass->disable();
    syringe.nextTool = slide;
    slide.hint = addDragHint(lab.hints, kBenchAt + kSlideAt, kBenchAt + kSlotAt, "SlideHint");
    // The syringe and the slide share one hint, so it must be made before this line copies the
    // reference.
    syringe.nextToolHint = slide.hint;
    return slide;
}

// The pieces are added from back to front: the stand, the bottle, its blood, the label and the
// patient's portrait on the label. The syringe comes after them, so it passes in front of the
// bottle.
InjectionTool& addBench(const Lab& lab) {
    addImage(lab.bench, {.art = "ui/hud/tray", .at = {0, kSyringeHome.y}, .name = "SyringeTray"});
    addImage(lab.bench, {.art = "ward/lab/stand", .at = kBottleCap});
    lab.bench.addChild("StandBottle", kBottleCap - Vec2(0, 110)).add<Collider>(Vec2(130, 200));
    addImage(lab.bench, {.art = "ward/lab/blood_bottle", .at = kBottleCap});
    Image& blood = addImage(lab.bench, {.art = "ward/lab/blood_bottle_blood", .at = kBottleCap - Vec2(0, 146)});
    // With the fill anchored at the bottom, lowering it makes the blood's surface sink as the
    // syringe draws.
    blood.fillFrom = FillFrom::Bottom;
    addImage(lab.bench, {.art = "ward/lab/label", .at = kBottleCap - Vec2(0, 150)});
    addPortrait(lab.bench, patient(StaticVariables::CharacterSelect), kBottleCap - Vec2(0, 150), 60);

    // `home` is in bench units but `drawsAt` is in canvas units, with the bench's origin already
    // added.
    InjectionTool& syringe =
        addLabSyringe({lab.bench, lab.bench}, lab.hints, {.home = kSyringeHome, .drawsAt = kDrawsAt});
    syringe.bloodInTestTube = blood;
    syringe.hint = addDragHint(lab.hints, kBenchAt + kSyringeHome, kBenchAt + kBottleCap - Vec2(0, 60), "SyringeHint");
    // Taking the syringe to the bottle is the first thing to do, so its hint is the one shown from
    // the start.
    syringe.hint->show();
    syringe.hint3 = addDragHint(lab.hints, kBenchAt + kSyringeHome, kBenchAt + kSlideAt, "SyringeToSlideHint");
    // The stroke runs 170 units straight down to where the syringe gives blood, like a push on the
    // plunger.
    syringe.hint4 = addStrokeHint(lab.hints, kGivesAt + Vec2(0, 170), kGivesAt, "PushHint");
    return syringe;
}

struct Tools {
    AnticepticTool& antiseptic;
    LaserTool& laser;
    DropperTool& dropper;
};

template <class Tool>
Tool& addGermTool(Node& dock, Node& atWork, maskCollideWithGerms& magnifier, const ToolLook& look, float x) {
    auto& tool = addTraySlot<Tool>({dock, atWork}, look);
    // All the tools wait at the same spot off screen. `stationartyPos` is where each one rests in
    // the dock once it is wanted, and since they share the dock, their resting places overlap.
    tool.node().position = {GermTool::kAwayX, 0};
    tool.stationartyPos = {x, 0};
    tool._maskCollideWithGerms = magnifier;
    return tool;
}

Tools addGermTools(Node& dock, Node& view, maskCollideWithGerms& magnifier) {
    auto& antiseptic = addGermTool<AnticepticTool>(dock, view, magnifier,
                                                   {.name = "Antiseptic",
                                                    .trayArt = "ward/lab/antiseptic_tray",
                                                    .handArt = "ward/lab/antiseptic",
                                                    .reach = Rect::around({0, -40}, {130, 220})},
                                                   130);
    Image& pour = addImage(view, {.art = "ward/lab/pour", .at = kPimple.at + Vec2(0, 180), .name = "Pour"});
    // Filled from the top and starting empty, the stream grows downwards, from 180 units above the
    // pimple towards it.
    pour.fillFrom = FillFrom::Top;
    pour.setFill(0);
    antiseptic.droppingImg = pour;
    antiseptic.droppedImg = addImage(view, {.art = "ward/lab/splash", .at = kPimple.at, .scale = 0}).node();

    auto& laser = addGermTool<LaserTool>(dock, view, magnifier,
                                         {.name = "Laser",
                                          .trayArt = "ward/lab/laser_tray",
                                          .handArt = "ward/lab/laser",
                                          .reach = Rect::around({-60, 0}, {200, 100})},
                                         150);
    // The beam hangs on the part that moves, so it stays lined up with the laser while it is
    // dragged.
    laser.laserLight = addImage(*laser.moveableGO, {.art = "ward/lab/laser_beam", .shown = false}).node();

    auto& dropper = addGermTool<DropperTool>(dock, view, magnifier,
                                             {.name = "Dropper",
                                              .trayArt = "ward/lab/dropper_tray",
                                              .handArt = "ward/lab/dropper",
                                              .reach = Rect::around({0, -50}, {110, 160})},
                                             150);
    dropper.dropperImg = dropper.moveableGO->get<Image>();
    // The order matters to whoever indexes the pair: first the dropper at rest, then squeezed.
    dropper.dropperSprite = {Picture("ward/lab/dropper"), Picture("ward/lab/dropper_squeezed")};
    // The drop falls from the tip onto the germ under it.
    Node& fall = dropper.moveableGO->addChild("DropFall", {-157, -29});
    // The two offsets add up to (0, -90), so the drop starts straight below the dropper's middle.
    // The sideways shift of 157 in `DropFall` is cancelled here, and changing one without the
    // other moves the drop off the tip.
    dropper.drop =
        addImage(fall, {.art = "ward/lab/green_drop", .at = {157, -61}, .name = "Drop", .shown = false}).node();
    dropper.droppedImg = addImage(view, {.art = "ward/lab/splash_green", .at = kDropperGerm.at, .scale = 0}).node();
    // It takes the tap only once the dropper is on its germ; before that, a press there is a grab of the dropper.
    Image& tap = addTouchArea(*dropper.moveableGO, "DropperBulb", {0, 0}, {150, 200});
    tap.acceptsTouches = false;
    tap.node().add<TouchEvents>().pressed.add(dropper, &DropperTool::dropperPointerDown);
    dropper.tapArea = tap;
    dropper.DropperHint = addTapHint(*dropper.moveableGO, {0, 40}, "DropperHint");
    return {antiseptic, laser, dropper};
}

Joystick& addStick(Node& parent) {
    Image& base = addImage(parent, {.art = "ward/lab/stick_base", .at = kJoystickAt, .name = "Joystick"});
    base.acceptsTouches = true;
    auto& stick = base.node().add<Joystick>();
    stick.knob = addImage(base.node(), {.art = "ward/lab/stick_knob", .name = "Knob"}).node();
    return stick;
}

/// The lower edge of the hunt: the stick, the count of germs, and the dock where the tools come in.
Node& addDock(Node& panel, maskCollideWithGerms& finds, countdown* timer) {
    addImage(panel, {.art = "ui/hud/tray", .at = {0, kDockAt.y}, .name = "DockTray"});
    Joystick& stick = addStick(panel);
    auto& steering = panel.add<joyStickController>();
    steering.Controller = stick;
    // `maskImg` must already be set on `finds`, since the stick moves the node copied here.
    steering.maskImage = finds.maskImg;
    finds._joystick = steering;
    auto& hint = panel.add<SteerHint>();
    hint.stick = steering;
    hint.hint = addStrokeHint(panel, kJoystickAt, kJoystickAt + Vec2(60, 60), "SteerHint");
    // The timer is null on a level without a clock, and then nothing needs to know about the
    // stick.
    if (timer) timer->touchControlsGO = stick.node();

    Node& counter = addImage(panel, {.art = "ward/lab/counter", .at = {10, kDockAt.y}, .name = "Counter"}).node();
    counter.add<BacteriaInfo>().t1 = addText(counter, {.text = "0/5", .at = {24, 0}, .size = 52});
    return panel.addChild("GermDock", kDockAt);
}

void addCellView(const Lab& lab, GamePlay3Manager& manager, bloodSampleGlassTool& slide, countdown* timer) {
    // The panel joins the canvas after the bench and the hints, so it covers both when it opens.
    // Hints for the hunt are therefore added inside the panel or on the tools.
    Node& panel = addHidden(lab.canvas, "BloodParticlesPanel");
    // The wash takes touches, so that presses beside the cell view don't reach the bench behind
    // it.
    addWash(panel, "Dim", {kInk.r, kInk.g, kInk.b, 0.35F}).acceptsTouches = true;
    popIn(panel);
    slide.BloodParticlesPanel = panel;
    Node& view = addImage(panel, {.art = "ward/lab/cell_view", .at = kCellViewAt, .name = "CellView"}).node();
    for (const Cell& cell : kCells)
        addImage(view, {.art = std::string("ward/lab/") + cell.art, .at = cell.from, .name = cell.name});
    view.add<CellsMove>();

    addGerm(view, kPimple);
    // The three bacteria are shown themselves but hidden by their parent, so showing that one node
    // brings them out together. The last germ has no such parent and is hidden on its own.
    Node& bacteria = addHidden(view, "Bacteria");
    for (const Germ& germ : kBacteria) addGerm(bacteria, germ);
    Collider& lastGerm = addGerm(view, kDropperGerm, false);

    Image& lens = addImage(view, {.art = "ward/lab/magnifier", .at = kMagnifierStart, .name = "Magnifier"});
    auto& finds = lens.node().add<maskCollideWithGerms>();
    finds._boxColl = lens.node().add<Collider>(Vec2(120, 120));
    // The three links from here on are set before the dock is built, because `addDock` reads
    // `maskImg` in the call below.
    finds.maskImg = lens.node();
    finds.laserParent = bacteria;
    finds.DropperGerm = lastGerm.node();

    const Tools tools = addGermTools(addDock(panel, finds, timer), view, finds);
    // The tools are listed in the order of the germs they treat: the pimple, the bacteria, then
    // the dropper's germ. Keep the two orders in step.
    finds.toolEnable = {tools.antiseptic, tools.laser, tools.dropper};
    finds._laserTool = tools.laser;
    tools.dropper.BloodParticleTesting = panel;
    tools.dropper.germ = lastGerm.node();
    tools.dropper._gameManager3 = manager;
}

void addGermsGonePopup(Node& hud, GamePlay3Manager& manager, SwitchNextScene& switcher) {
    const StepPopup popup =
        addStepPopup(hud, {.name = "GermsGonePopup", .title = "All germs gone!", .picture = "ward/lab/germs_gone"});
    // The button leads straight to the next scene, so the switcher is handed in instead of the
    // manager.
    popup.next.onClick(switcher, &SwitchNextScene::switchtoGP4Scene);
    manager.finalPopup = popup.root;
}

} // namespace

void buildGermHunt(Node& root) {
    world().setCameraSize(kGermHuntCameraSize);
    Node& canvas = Canvas::create(root);
    addLabRoom(canvas);
    auto& manager = root.addChild("GermHunt").add<GamePlay3Manager>();
    // The layers are made in the order written, so the hints lie over the bench, and both lie over
    // the lab room added before.
    const Lab lab{canvas, canvas.addChild("Bench", kBenchAt), canvas.addChild("Hints"), addSceneSwitcher(root)};
    InjectionTool& syringe = addBench(lab);
    bloodSampleGlassTool& slide = addSlide(lab, syringe);
    // The HUD is built before the cell view because the stick has to be handed to its clock.
    const LevelHud hud = addLevelHud(root, {.clock = true});
    addCellView(lab, manager, slide, hud.timer);
    addGermsGonePopup(hud.canvas, manager, lab.switcher);
}

} // namespace scenes
