/*
 * Builds the stomach operation: a patient in bed in the character view, a toy tummy in the
 * close-up, and the tray of tools that work on them. The targets are made first, and the tool
 * builders then take references to them, so the belly and the inside must stand before a tool is
 * added. A tool builder hangs its pictures on the tray, puts its step script on them, hands that
 * script the nodes it changes, and ties hints to the target boxes. The tables at the top set where
 * targets lie and how many there are, and the totals the scripts count to come from the same
 * tables.
 */
#include "game/shell/state/MyConstants.h"
#include "game/surgery/clinic/stomach/StomachClosing.h"
#include "game/surgery/clinic/stomach/StomachOpening.h"
#include "game/surgery/frame/Forceps.h"
#include "game/surgery/frame/Knife.h"
#include "game/surgery/frame/Stitching.h"
#include "scenes/pieces/Hints.h"
#include "scenes/surgery/OperationRoom.h"
#include "scenes/surgery/SurgeryScenes.h"
#include "scenes/surgery/clinic/ClinicPieces.h"

namespace scenes {
namespace {

using namespace game::Kelvora;

// The cast number goes to the dressed and to the gowned patient alike, so that the change of
// clothes shows the same person.
constexpr int kSam = 5;
/// Where the bed lies in the character view; the rest of the view's positions are on the bed.
constexpr Vec2 kBedAt{0, -1};
// The bed's foot and the quilt are placed by the mouth too, so patient and bedding stay lined up
// when it moves.
constexpr Vec2 kMouth{0, 2};
constexpr float kPatientScale = 1;
constexpr Vec2 kDrapeAt{0, 0};
constexpr float kDrapeScale = 1;
/// The top of the cut, which runs down from there.
constexpr Vec2 kCutTop{0, 0.6F};
// The cut spans y 0.6 down to -0.45. The cutting hint slides this far and the stitches are spread
// over it, so both follow a change here.
constexpr float kCutLength = 1.05F;
constexpr float kHolderX = 0.2F;
// Close to the middle of the cut, which is at 0.6 - 1.05 / 2 = 0.075.
constexpr float kHeldY = 0.05F;
// Sets both how many stitch points are made and the total the needle is given, so the two agree.
constexpr int kStitches = 3;
/// The close-up's middle: the toy tummy, under its cover.
constexpr Vec2 kInsideAt{0, 0.4F};
// Measured from the tummy's middle, not from the view's. Keep at least two: addLaser marks the
// first and the last apart from those between.
constexpr std::array<Vec2, 2> kGerms{{{-0.8F, 1.1F}, {0.75F, 1.15F}}};
constexpr std::array<Vec2, 2> kDirt{{{-1.4F, 0.2F}, {1.4F, 0.3F}}};
constexpr Vec2 kPuddle{1.05F, -1.05F};
constexpr Vec2 kFish{-1, -1};
constexpr Vec2 kShell{-0.1F, -1.35F};
// The sign matters as well as the place: a line left of the middle gets seven glue spots, any
// other gets six.
constexpr std::array<float, 2> kLineX{-0.6F, 0.6F};
/// The face on the tummy's outside, below the lines.
constexpr Vec2 kTummyFace{0.08F, -1.31F};
constexpr int kKnifeLines = kLineX.size();
/// The dish comes in above the tray's bar.
constexpr Vec2 kHandTrayIn{0, -2.45F};
/// The tissues that cover the tummy, and where on each the stick hooks over its top, as the stick parks.
constexpr float kTissueX = 1.1F;
// Measured from the tissue's own middle: the left tissue lies at x -1.1, so its hook is at -1.1 +
// 0.6 = -0.5 from the tummy's middle.
constexpr Vec2 kLeftHook{0.6F, 1.9F};
constexpr Vec2 kRightHook{-0.75F, 1.9F};
constexpr float kTissueGlow = 1.3F;
constexpr float kDirtGlow = 0.8F;
constexpr float kPuddleGlow = 1.4F;
/// The parked blade, from the cut's top, and the middle of its press box there.
constexpr Vec2 kBladeGrip = Vec2{0.77F, -1.05F} + Vec2{-0.45F, 0.45F};
/// Where the hooked stick is tapped, on its hook, and how far its hint slides to show the pull.
constexpr Vec2 kHookGrip{0.3F, 1};
constexpr float kPullReach = 1.2F;
/// A slide turned this way runs down.
constexpr float kDownwards = 90;

// Turns a picture's name into its path: art("fish") gives "surgery/stomach/fish".
const Sheet art{"surgery/stomach/"};

Node& addEmpty(Node& parent, std::string name) { return parent.addChild(std::move(name)); }

/// A target with the tag by which its tool knows it. Whatever marks it, the caller adds.
Collider& addMarkedTarget(Node& parent, std::string name, Vec2 at, Vec2 size,
                          std::string tag = std::string(kUntagged)) {
    Collider& target = addSpriteTarget(parent, std::move(name), at, size);
    target.node().tag = std::move(tag);
    return target;
}

// What the scalpel and the forceps work on. It holds references into the scene and owns nothing,
// so it can be dropped once the tools are wired.
struct Belly {
    Node& cut;
    Collider& knife;
    Node& rightHolder;
    Node& leftHolder;
    Collider& forcepRight;
    Collider& forcepLeft;
};

/// The drape comes with the gown: Sam lies under it, with the skin pen's line on the tummy where the cut goes.
Belly addBelly(OperationRoom& room, const SeatedPatient& gowned) {
    // The drape is a child of the gowned patient, so its place and scale must be turned into that
    // root's own units. A root at (0, 2) with scale 1 would need (0, -2) to bring the drape to (0,
    // 0). One factor, scale.x, serves both axes, so the root must be scaled evenly.
    const Vec2 drapeAt = (kDrapeAt - gowned.root.position) / gowned.root.scale.x;
    art.add(gowned.root, "drape", drapeAt, kPatientOrder + 2).node().setScale(kDrapeScale / gowned.root.scale.x);
    Node& cut = art.add(room.character, "cut", kCutTop, kPatientOrder + 3).node();
    // With no height the cut can't be seen at first. The blade and both grips are given this same
    // node as their `cut`.
    cut.scale = {0.2F, 0};
    Collider& knife = addSpriteTarget(room.character, "KnifeCollider", kCutTop, {0.8F, 0.8F});
    // The holders are bare nodes on either side of the cut. The forceps' targets are their
    // children, so a target travels with its holder when that moves.
    Node& right = room.character.addChild("RightHolder", {kHolderX, kHeldY});
    Node& left = room.character.addChild("LeftHolder", {-kHolderX, kHeldY});
    Collider& forcepRight = addSpriteTarget(right, "ForcepColl_right", {0, 0}, {1.5F, 1.2F});
    Collider& forcepLeft = addSpriteTarget(left, "ForcepColl_left", {0, 0}, {1.5F, 1.2F});
    return {cut, knife, right, left, forcepRight, forcepLeft};
}

// The scripts sit on two nodes: the drag and the knife step on the tool itself, the cutting script
// on the picture in the hand.
void addScalpel(OperationRoom& room, Belly& belly) {
    // The hit box's offset, (-0.45, 0.45), is also the second half of kBladeGrip. Change both
    // together, or the cutting hint misses the parked blade.
    auto& drag = addDraggedTool(room, {.name = "Scalpel",
                                       .trayArt = art("scalpel_tray"),
                                       .handArt = art("scalpel"),
                                       .hitSize = {1.3F, 1.3F},
                                       .hitAt = {-0.45F, 0.45F}});
    drag.node().add<Knife>();
    auto& blade = drag.node().part(kInHand).add<DragKnife>();
    blade.cut = belly.cut;
    // Starts at (0, 0.6) + (0.32, -0.6) = (0.32, 0) and runs down by the cut's length.
    blade.hintChild = addSpriteDragHint(room.character, kCutTop + kBladeGrip, kCutLength, kDownwards, "CutHint").node();
    addToolHint(room, drag.node(), belly.knife);
}

void addForceps(OperationRoom& room, Belly& belly) {
    // The right half goes first, then the left. The lambda is run for both halves before this call
    // returns, so it may hold `belly` by reference. Both grips get the same holders and cut.
    addForcepsTool<ForcepCollision_Stomach>(room, clampLook(), belly.forcepRight, belly.forcepLeft,
                                            [&belly](auto& grip) {
                                                grip.f_top = belly.rightHolder;
                                                grip.f_bottom = belly.leftHolder;
                                                grip.cut = belly.cut;
                                            });
}

// The close-up's parts, shared out among its tools. The pointers and references are to components
// that the scene owns. The order in the lists counts: hints treat the first and the last entry
// apart.
struct Inside {
    Sprite& cover;
    Node& lines;
    Node& glueSpots;
    Collider& tissueLeft;
    Collider& tissueRight;
    std::vector<Collider*> germs;
    std::vector<Collider*> dirt;
    Collider& puddle;
    Collider& fish;
    Collider& shell;
};

Inside addInside(OperationRoom& room) {
    art.add(room.zoom, "inside", {0, 0}, kPatientOrder);
    // All that follows hangs on this node, so moving it moves the whole tummy. The drawing orders
    // stack the work: tummy at +1, sores, dirt and puddle at +2, germs and things to pull out at
    // +3, the cover over them at +5, cutting lines at +6, glue at +7, tissues at +8 and their glow
    // at +9.
    Node& inside = room.zoom.addChild("Inside", kInsideAt);
    art.add(inside, "tummy", {0, 0}, kPatientOrder + 1);
    std::vector<Collider*> germs;
    for (std::size_t i = 0; i < kGerms.size(); ++i) {
        Collider& germ =
            addMarkedTarget(inside, fmt::format("Germ{}", i), kGerms.at(i), {0.8F, 0.8F}, "LaserColliderTag");
        // Germ and sore spot are separate children, so one picture can go while the other stays.
        art.add(germ.node(), "germ", {0, 0}, kPatientOrder + 3);
        art.add(germ.node(), "sore_spot", {0, 0}, kPatientOrder + 2);
        germs.push_back(&germ);
    }
    std::vector<Collider*> dirt;
    for (std::size_t i = 0; i < kDirt.size(); ++i) {
        Collider& spot =
            addMarkedTarget(inside, fmt::format("Dirt{}", i), kDirt.at(i), {0.5F, 0.5F}, "CottonColliderTag");
        spot.node().add<Sprite>(clinicArt("dirt")).order = kPatientOrder + 2;
        addGlowHint(spot.node(), kDirtGlow);
        dirt.push_back(&spot);
    }
    // This target is given no tag, so it keeps kUntagged, as the tissues do.
    Collider& puddle = addMarkedTarget(inside, "SuckerCollider", kPuddle, {0.9F, 0.8F});
    art.add(puddle.node(), "puddle", {0, 0}, kPatientOrder + 2, "Liquid");
    addGlowHint(puddle.node(), kPuddleGlow);
    Collider& fish = addMarkedTarget(inside, "fish", kFish, {0.9F, 0.7F}, "TweezerCollideTag");
    fish.node().add<Sprite>(art("fish")).order = kPatientOrder + 3;
    addGlowHint(fish.node());
    Collider& shell = addMarkedTarget(inside, "shell", kShell, {0.8F, 0.8F}, "TweezerCollideTag");
    shell.node().add<Sprite>(art("shell")).order = kPatientOrder + 3;
    addGlowHint(shell.node());

    Sprite& cover = art.add(inside, "cover", {0, 0}, kPatientOrder + 5);
    Node& lines = inside.addChild("KnifeLines");
    for (std::size_t i = 0; i < kLineX.size(); ++i) {
        Collider& line =
            addMarkedTarget(lines, fmt::format("Line{}", i), {kLineX.at(i), 0}, {0.3F, 1.8F}, "KnifeColliderTag");
        // The cut picture sits on the line's own node and starts off, while the drawn mark is a
        // child and shows from the start.
        line.node().add<Sprite>(art("line_cut")).order = kPatientOrder + 6;
        line.node().get<Sprite>().disable();
        art.add(line.node(), "line_mark", {0, 0}, kPatientOrder + 6, "Marking");
    }
    // The ache fades with the lines when the tummy is opened, and does not come back with its outside.
    Node& firstLine = *lines.children().front();
    // As a child of the first line, the face needs its place measured from that line: (0.08,
    // -1.31) - (-0.6, 0) = (0.68, -1.31).
    art.add(firstLine, "tummy_ache", kTummyFace - firstLine.position, kPatientOrder + 6, "Ache");
    Node& glue = inside.addChild("GlueSpots");
    // Runs on from one line to the next, so the names stay unique: Glue0 to Glue6 on the left,
    // Glue7 to Glue12 on the right.
    int number = 0;
    for (const float x : kLineX) {
        const int count = x < 0 ? 7 : 6;
        for (int i = 0; i < count; ++i) {
            // Spreads the spots evenly from 0.8 down to -0.8: seven lie about 0.27 apart, six lie
            // 0.32 apart. The count must stay above one, since count - 1 is the divisor.
            const float y = 0.8F - 1.6F * static_cast<float>(i) / static_cast<float>(count - 1);
            Collider& spot =
                addMarkedTarget(glue, fmt::format("Glue{}", number++), {x, y}, {0.35F, 0.35F}, "GlueColliderTag");
            spot.node().add<Sprite>(art("glue_drop")).order = kPatientOrder + 7;
            spot.node().get<Sprite>().disable();
            // Hidden at first: addGlue ties the spot's hint to the glue's turn and to the spot's
            // box being on.
            addDotHint(spot.node(), {0, 0}, kPatientOrder + 7).hide();
        }
    }
    // The return type is spelled out because a plain lambda would return the Collider by value,
    // not the one in the scene.
    const auto addTissue = [&](std::string name, float x, Vec2 hook) -> Collider& {
        Collider& tissue = addMarkedTarget(inside, std::move(name), {x, 0}, {1.6F, 2.6F});
        // Its hint glows where the stick hooks on, over the tissue itself.
        addGlowHint(tissue.node(), kTissueGlow, kPatientOrder + 9).position = hook;
        // The node's name doubles as the picture's name, so renaming a tissue also changes which
        // picture is loaded.
        art.add(tissue.node(), tissue.node().name(), {0, 0}, kPatientOrder + 8, "Membrane");
        // The box starts off, so the tissue can't be hit until it is switched on. The stick's
        // script is given both boxes.
        tissue.disable();
        return tissue;
    };
    Collider& left = addTissue("tissue_left", -kTissueX, kLeftHook);
    Collider& right = addTissue("tissue_right", kTissueX, kRightHook);
    // Filled by position. Several neighbours share a type, so swapping two of them, such as left
    // and right, would still compile.
    return {cover, lines, glue, left, right, germs, dirt, puddle, fish, shell};
}

// Built on addSpriteTool rather than addDraggedTool, as Stomach_Stick takes the place of the
// shared drag and holds the return position itself.
void addStick(OperationRoom& room, Inside& inside) {
    Node& tool = addSpriteTool(room, {.name = "Stick", .trayArt = art("stick_tray"), .handArt = art("stick")});
    auto& stick = tool.add<Stomach_Stick>();
    stick.returnPosition = kRestingSpot;
    Node& held = tool.part(kInHand);
    held.get<Collider>().disable();
    // A second picture of the stick, for when it is hooked on a tissue. It hangs on the held
    // picture, starts unseen and has its own press box.
    Sprite& hooked = art.add(held, "stick", {0, 0}, kToolOrder + 20, "StickInPos");
    hooked.disable();
    // The middle of this box, (0.3, 1), is the same point as kHookGrip, where the pulling hint
    // starts. Keep the two in step.
    hooked.node().add<Collider>(Vec2{0.9F, 1.6F}, Vec2{0.3F, 1});
    auto& tap = hooked.node().add<StickDrag>();
    tap.tray_stick = tool;
    tap.moving_tool = held;
    stick.stick_inpos = hooked.node();
    // This list and the next run in parallel: left first, right second.
    stick.colliders = {inside.tissueLeft, inside.tissueRight};
    stick.sideHints = {inside.tissueLeft.node().part(kTargetHint), inside.tissueRight.node().part(kTargetHint)};
    // It rides on the hooked stick, which is mirrored on the right tissue: so it shows each pull its own way.
    stick.dragHint = addSpriteDragHint(hooked.node(), kHookGrip, kPullReach, 0, "StickPullHint").node();
    // Hints lie on the canvas, so world units are converted. The way starts where the tool rests
    // on the bar: (0, -4.1) + (0, 0.05) = (0, -4.05) in world units.
    const Vec2 from = (kTrayBarAt + kRestingSpot) * kCanvasPerWorldUnit;
    // The conditions below run long after this function has returned, so they hold this Ref by
    // value instead of a reference to a local.
    const Ref<Stomach_Stick> watch = stick;
    for (Collider* tissue : {&inside.tissueLeft, &inside.tissueRight}) {
        const bool second = tissue == &inside.tissueRight;
        // The tissue's place is read once, here, so the close-up must already be in position.
        Node& hint = addDragHint(room.hints, from, tissue->node().worldPosition() * kCanvasPerWorldUnit,
                                 tissue->node().name() + "Hint");
        // For the left tissue `second` is false, so its hint is due until leftDone turns true. For
        // the right one it is true, so its hint is due from then on.
        addTurnHint(room, tool, hint, [watch, second] { return watch->leftDone == second; });
    }
}

// Puts the shared drag and the step script on the same node and adds the way to the first target.
// It returns the step, so callers reach the drag through node().get<MoveTool>().
template <class Step>
Step& addStepTool(OperationRoom& room, const SpriteToolLook& look, Collider& target) {
    auto& drag = addDraggedTool(room, look);
    addToolHint(room, drag.node(), target);
    return drag.node().add<Step>();
}

/// A tool whose working end is its pivot: its picture hangs below.
Node& addHeldBelow(Node& tool, const std::string& picture, float drop) {
    // Fills the plain moving node that a tool without a handArt gets. A drop of 1.02 puts the
    // picture's middle at y -1.02, which leaves the hit box around the pivot at the working end.
    return art.add(tool.part(kInHand), picture, {0, -drop}, kToolOrder + 20).node();
}

void addKnife(OperationRoom& room, Inside& inside) {
    auto& knife = addStepTool<Stomach_Knife>(room, {.name = "Knife", .trayArt = art("knife_tray")},
                                             inside.lines.children().front()->get<Collider>());
    addHeldBelow(knife.node(), "knife", 1.02F);
    knife.total_collision = kKnifeLines;
    knife.stomach_full = inside.cover;
    knife.knife_colliders = inside.lines;
    // The last line's hint waits on the first line's box. This covers two lines; one added between
    // them would get no hint here.
    addToolHint(room, knife.node(), inside.lines.children().back()->get<Collider>(),
                &inside.lines.children().front()->get<Collider>());
}

void addLaser(OperationRoom& room, Inside& inside) {
    auto& laser =
        addStepTool<Stomach_Laser>(room, {.name = "Laser", .trayArt = art("laser_tray")}, *inside.germs.front());
    addHeldBelow(laser.node(), "laser", 2.05F);
    // Drawn one order above the laser's body, and off until it is switched on.
    Sprite& beam = art.add(laser.node().part(kInHand), "beam", {0, -0.88F}, kToolOrder + 21);
    beam.disable();
    laser.beam = beam;
    laser.total_collisions = static_cast<int>(inside.germs.size());
    addToolHint(room, laser.node(), *inside.germs.back(), inside.germs.front());
    // The first and the last are ringed by their ways from the tray.
    addHeldMarks(laser.node().get<MoveTool>().hints, {inside.germs.begin() + 1, inside.germs.end() - 1});
}

// The hit box and both bulges share the point (-0.38, 1) on the held picture, while the sucker's
// own picture hangs lower. Move them together.
void addSucker(OperationRoom& room, Inside& inside) {
    auto& sucker = addStepTool<Stomach_Sucker>(
        room, {.name = "Sucker", .trayArt = art("sucker_tray"), .hitAt = {-0.38F, 1}}, inside.puddle);
    art.add(sucker.node().part(kInHand), "sucker", {-0.38F, -0.25F}, kToolOrder + 20);
    for (const char* name : {"Bulge1", "Bulge2"}) {
        Node& bulge = art.add(sucker.node().part(kInHand), "bulge", {-0.38F, 1}, kToolOrder + 21, name).node();
        bulge.setScale(0);
    }
    // Found by name, so these must match the names in the loop above.
    sucker.bulge = sucker.node().part(kInHand).descendant("Bulge1");
    sucker.bulge2 = sucker.node().part(kInHand).descendant("Bulge2");
    // Rocks the tool between -4 and 4, 0.3 s each way, and stays off until something enables it.
    sucker.node().add<AngleTween>(-4.F, 4.F, TweenTiming{.duration = 0.3s, .loop = Loop::PingPong}).disable();
    addGlowTurn(room, sucker.node(), inside.puddle.node().part(kPuddleHint), inside.puddle);
}

void addTweezer(OperationRoom& room, Inside& inside) {
    auto& tweezer =
        addStepTool<Stomach_Tweezer>(room, {.name = "Tweezer", .trayArt = art("tweezer_tray")}, inside.fish);
    Sprite& open = art.add(tweezer.node().part(kInHand), "tweezer", {0, -1.17F}, kToolOrder + 20, "TweezerOpen");
    tweezer.tweezer_open = open;
    for (const auto& [name, picture] :
         {std::pair{"fish_tweezer", "tweezer_fish"}, std::pair{"shell_tweezer", "tweezer_shell"}}) {
        Node& held = art.add(open.node(), picture, {0, 0}, kToolOrder + 20, name).node();
        // The box is measured from the open tweezer, whose middle is at -1.17. At 1.25 above that
        // it lies 0.08 over the pivot, next to the tool's own hit box.
        held.add<Collider>(Vec2{0.8F, 0.8F}, Vec2{0, 1.25F});
        held.hide();
    }
    // The pictures and the targets pair up by place: fish with fish, shell with shell.
    addHandTray(room, room.zoom, tweezer.node(),
                {.lying = {art("fish"), art("shell")}, .things = {&inside.fish, &inside.shell}, .trayAt = kHandTrayIn});
    // The fish already has its mark from addStepTool, so the shell alone is added.
    addHeldMarks(tweezer.node().get<MoveTool>().hints, {&inside.shell});
}

void addCotton(OperationRoom& room, Inside& inside) {
    Node& tool = addSpriteTool(
        room, {.name = "Cotton", .trayArt = art("cotton_tray"), .handArt = art("cotton"), .hitSize = {0.4F, 0.4F}});
    auto& cotton = tool.add<Stomach_Cotton>();
    // The resting place is set in three spots that must agree: the tool's script, the picture's
    // starting position and the rubbing script on the picture. It is 0.05 higher than the shared
    // resting spot.
    cotton.returnPosition = {0, 0.1F};
    tool.part(kInHand).position = cotton.returnPosition;
    auto& rub = tool.part(kInHand).add<Stomach_CottonCollision>();
    rub.returnPosition = cotton.returnPosition;
    rub.tray_cotton = tool;
    // Taken from the list, so a new entry in kDirt raises the total too.
    rub.total_collisions = static_cast<int>(inside.dirt.size());
    addToolHint(room, tool, *inside.dirt.front());
    addToolHint(room, tool, *inside.dirt.back(), inside.dirt.front());
    for (Collider* spot : inside.dirt) addGlowTurn(room, tool, spot->node().part(kTargetHint), *spot);
    addRubHints(cotton, inside.dirt);
}

void addGlue(OperationRoom& room, Inside& inside) {
    auto& glue = addStepTool<Stomach_Glue>(room, {.name = "Glue", .trayArt = art("glue_tray")},
                                           inside.glueSpots.children().front()->get<Collider>());
    addHeldBelow(glue.node(), "glue", 0.94F);
    glue.stomach_full = inside.cover;
    glue.glue_colliders = inside.glueSpots;
    // This is the same cover sprite the knife was given, set here to start fully opaque.
    glue.stomach_full->colour.a = 1;
    for (const auto& spot : inside.glueSpots.children()) {
        // Held by value in the condition, since `spot` is gone once the loop moves on.
        const Ref<Collider> box = spot->get<Collider>();
        addTurnHint(room, glue.node(), spot->part(kGlueHint), [box] { return box->isEnabled(); });
        // The first spot is marked by addStepTool, so it is left out to avoid marking it twice.
        if (spot != inside.glueSpots.children().front())
            addHeldMarks(glue.node().get<MoveTool>().hints, {&spot->get<Collider>()}, HeldMark::Dot);
    }
    glue.node().get<MoveTool>().isSwitchScene = false;
}

void addNeedle(OperationRoom& room) {
    auto& drag = addDraggedTool(
        room, {.name = "Needle", .trayArt = art("needle_tray"), .handArt = art("needle"), .hitAt = {0, -0.33F}});
    auto& needle = drag.node().add<Needle>();
    needle.moving_tool = drag.node().part(kInHand);
    needle.total_collisions = kStitches;
    drag.isSwitchScene = true;
    Node& row = room.character.addChild("StitchPoints");
    for (int i = 0; i < kStitches; ++i) {
        // The half puts a stitch in the middle of its third of the cut: 0.6 - 1.05 * 0.5 / 3 =
        // 0.425, then 0.075, then -0.275.
        const float y = kCutTop.y - kCutLength * (static_cast<float>(i) + 0.5F) / kStitches;
        Collider& point = addMarkedTarget(row, fmt::format("Stitch{}", i), {0, y}, {0.5F, 0.3F}, "NeedleColliderTag");
        // Stitches start hidden, while their target boxes are there from the start.
        art.add(point.node(), "stitch", {0, 0}, kPatientOrder + 4).node().hide();
        Node& dot = addDotHint(point.node(), {0, 0}, kPatientOrder + 4);
        const Ref<Collider> box = point;
        addTurnHint(room, drag.node(), dot, [box] { return box->isEnabled(); });
        // The first is ringed by the way from the tray, the rest are dotted.
        if (i == 0)
            addToolHint(room, drag.node(), point);
        else
            addHeldMarks(drag.hints, {&point}, HeldMark::Dot);
    }
}

void addBandage(OperationRoom& room) {
    Collider& spot = addMarkedTarget(room.character, "BandageCollider", kCutTop, {0.9F, 0.9F});
    addEmpty(spot.node(), "Spot");
    Node& dot = addDotHint(spot.node(), {0, -0.5F}, kPatientOrder + 4);
    Node& strip = art.add(spot.node(), "bandage_strip", {0, 0}, kPatientOrder + 5, "Bandage").node();
    // Rolled up out of sight until the roll lays it.
    strip.scale = {0.7F, 0};
    auto& bandage = addStepTool<Stomach_Bandage>(
        room, {.name = "Roll", .trayArt = art("bandage_tray"), .handArt = art("bandage_roll")}, spot);
    addGlowTurn(room, bandage.node(), dot, spot);
    bandage.bandage = strip;
    bandage.node().get<MoveTool>().isLastTool = true;
}

} // namespace

// Patients come first, as the drape is fitted to the gowned one. The belly and the inside follow,
// and then the tools that refer to them.
void buildStomach(Node& root) {
    const OperationRoom theatre =
        addOperationRoom(root, {.patient = HubPatient::Stomach, .playedFlag = Kelvora::MyConstants::STOMACH_PLAYED});
    // Sam's bed, and all that lies on it, sits low enough in the character view that the hair is clear of the hud.
    OperationRoom room{theatre.root, theatre.tray,  theatre.views, theatre.character.addChild("InBed", kBedAt),
                       theatre.zoom, theatre.zoom2, theatre.hints};
    const SeatedPatient dressed = addDressedPatient(room.character, kSam, kMouth, kPatientScale);
    // The same place and scale as the dressed patient, so the change of clothes happens on the
    // spot.
    const SeatedPatient sam = addGownedPatient(room.character, kSam, "fair", kMouth, kPatientScale);
    addChangeIntoGown(room, dressed, sam, kMouth + Vec2(0.4F, -1.2F));
    // Sam lies in bed: its foot behind the patient, and the quilt over the legs, under the drape.
    art.add(room.character, "bed_foot", kMouth, kPatientOrder - 1, "Bed").node().setScale(kPatientScale);
    art.add(room.character, "quilt", kMouth, kPatientOrder + 1, "Quilt").node().setScale(kPatientScale);
    Belly belly = addBelly(room, sam);
    Inside inside = addInside(room);
    addScalpel(room, belly);
    addForceps(room, belly);
    addStick(room, inside);
    addKnife(room, inside);
    addLaser(room, inside);
    addSucker(room, inside);
    addTweezer(room, inside);
    addCotton(room, inside);
    addGlue(room, inside);
    addNeedle(room);
    addBandage(room);
}

} // namespace scenes
