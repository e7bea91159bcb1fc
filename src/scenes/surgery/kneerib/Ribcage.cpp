/*
 * Builds the ribcage operation under one root node: the patient, the close-up of the ribs, the
 * tools with their targets, and the hints. buildRibcage makes the room and the tray first, then
 * hands the shared nodes to a row of builders in a RibTheatre. They put tools in the bar, place
 * targets on the chest or in the close-up, and tie hints to the state of the tools. The play
 * itself happens later, through the fields, signals and lambdas set here. The order of calls
 * matters, since some builders look up nodes or components that earlier ones made.
 */
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/KneeRibViews.h"
#include "game/surgery/frame/PatientIntro.h"
#include "game/surgery/frame/WaitingHint.h"
#include "game/surgery/kneerib/Antiseptic.h"
#include "game/surgery/kneerib/Bandages.h"
#include "game/surgery/kneerib/Cottons.h"
#include "game/surgery/kneerib/Forceps.h"
#include "game/surgery/kneerib/MachineTools.h"
#include "game/surgery/kneerib/Needles.h"
#include "game/surgery/kneerib/RibBoneTools.h"
#include "game/surgery/kneerib/Scalpel.h"
#include "game/surgery/kneerib/Sticks.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/surgery/OperationRoom.h"
#include "scenes/surgery/kneerib/CanvasTray.h"
#include "scenes/surgery/kneerib/KneeRibScenes.h"

#include <algorithm>

namespace scenes {
namespace {

using namespace game::Kelvora;

/// The close-up of the ribs, and how large it grows once it is in view.
constexpr Vec2 kZoomAt{0, 30};
constexpr float kZoomed = 1.1F;
/// The middle of the cut across the chest, in the whole view.
constexpr Vec2 kChest{0, 96};
// The cut is centred on kChest, so it runs from x -57 to x 57.
constexpr float kCutLength = 114;
// Offsets from the middle of the cut, 30 apart; the outermost, at 45 either way, stay inside its
// half length of 57.
constexpr std::array<float, 4> kStitchXs{-45, -15, 15, 45};
/// The middle rib, which is cut on both sides and mended with a plate.
constexpr float kRibY = 0;
// Distance of each cut from the middle of the rib. The saw, the screws and the drill share it, so
// the holes stay in line with the cut ends.
constexpr float kCutX = 120;
/// About how far the stick pushes a tissue aside, or back.
constexpr float kStickPush = 190;
/// What the close-up shows of the inside: the window in the skin, and past its edges as far as a tissue laid aside
/// and the stick that holds it reach.
constexpr Vec2 kInsideShown{700, 640};

std::string rib(const std::string& name) { return "surgery/rib/" + name; }
std::string knee(const std::string& name) { return "surgery/knee/" + name; }
// Turns a point of the close-up into the coordinates that the hints use: scaled first, then
// shifted. The right cut end at (120, 0) comes out at (132, 30). Points on the chest belong to the
// whole view and must not go through here.
Vec2 onScreen(Vec2 closeUp) { return kZoomAt + closeUp * kZoomed; }

// The nodes that the builders share. Targets under chest are placed in whole-view coordinates,
// those under inside in close-up coordinates. It holds plain references and lives on the stack of
// buildRibcage, so a lambda that is kept for later must not capture it.
struct RibTheatre {
    Node& bar;
    Node& chest;
    Node& inside;
    Node& hints;
};

// The scenes:: prefix in this wrapper and the next two picks the shared function outside the
// unnamed namespace, rather than the wrapper of the same name.
void hintWhileWaiting(const RibTheatre& theatre, UiStepTool& tool, Vec2 target) {
    scenes::hintWhileWaiting(theatre.hints, tool, target);
}

// Takes the sites by value and moves them on, so a caller may pass a copy and go on using its own
// list, as addStick does with a const one.
void hintToNextSite(const RibTheatre& theatre, UiStepTool& tool, std::vector<OpenSite> sites) {
    scenes::hintToNextSite(theatre.hints, tool, std::move(sites));
}

void ringWhileHeld(const RibTheatre& theatre, Vec2 at, const std::string& name, std::function<bool()> held) {
    scenes::ringWhileHeld(theatre.hints, at, name, std::move(held));
}

/// The dressed patient, who changes into a gown at the first tap; then the tray brings the first tool. Returns the
/// patient's face: its smile is put away until the end, and its lids blink until the scalpel puts the patient to sleep.
Face addPatient(Node& view, ToolsManager_2& tray) {
    addImage(view, {.art = knee("theatre")});
    addImage(view, {.art = knee("table"), .at = {0, -40}});
    Node& pillow = view.addChild("Pillow", {0, 300});
    pillow.setScale(0.6F);
    // The head is told not to blink by itself, because the CharEye_Can added to the lids next
    // takes that over.
    const Face face = addHead(pillow, patient(5), {0, 0}, Blinking::ByOthers);
    // addScalpel fetches this component from the same lids, so the patient has to be built before
    // the scalpel.
    face.lids.node().add<CharEye_Can>().eyesLocation = rib("eyes_closed");
    // The lids show it only as they blink.
    world().scenes.preload(rib("eyes_closed"));
    Node& gowned = addImage(view, {.art = rib("patient_gown"), .at = {0, -40}, .name = "Gowned"}).node();
    Node& dressed = addImage(view, {.art = rib("patient_dressed_sam"), .at = {0, -40}, .name = "Dressed"}).node();
    dressed.tag = "Player";
    auto& change = dressed.add<CharacterGetNaked>();
    change.naked = gowned;
    // Both pictures of the patient lie at the same spot; the gowned one stays hidden so that only
    // the dressed one is seen at first.
    gowned.hide();
    // Five hidden puffs of growing size over the chest, in the order in which the list keeps them.
    // The factor of 0.6 gives scales from 0.3 to 0.84.
    for (const float size : {0.5F, 0.8F, 1.1F, 1.3F, 1.4F})
        change.pixelated.emplace_back(
            addImage(
                view,
                {.art = "surgery/theatre/poof", .at = kChest, .name = "Puff", .scale = size * 0.6F, .shown = false})
                .node());
    letPuffsGoOnceChanged(change);
    change.hand_hint = addTapHint(view, kChest, "PatientTapHint");
    // Shown at once, since the tap on the patient is the first thing the player has to do.
    change.hand_hint->show();
    makeTouchable(dressed, {400, 600}).tapped.add(change, &CharacterGetNaked::PointerClick);
    change.undressed.add(tray, [&tray] { tray.BringTray(); });
    return face;
}

// The cut starts unfilled and disabled, and the knife gets it as its line. The face must already
// carry CharEye_Can, which addPatient puts on the lids.
G2_D_Knife& addScalpel(const RibTheatre& theatre, Node& cutHolder, const Face& face) {
    auto& knife = addCanvasTool<G2_D_Knife>(
        theatre.bar, {.name = "Scalpel", .trayArt = knee("scalpel_tray"), .handArt = knee("scalpel")});
    knife._eye = face.lids.node().get<CharEye_Can>();
    Node& cutLine = cutHolder.addChild("CutLine", kChest);
    Image& cut = addImage(cutLine, {.art = rib("cut"), .name = "Cut"});
    cut.setFill(0);
    cut.disable();
    knife.line = cut;
    // The left end of the cut: half of 114 left of the chest's middle, which is (-57, 96).
    const Vec2 start = kChest - Vec2(kCutLength / 2, 0);
    addSite(theatre.chest, "KnifeCollider", start, {15, -11}, {150, 150});
    Node& inHand = knife.node().part(kInHand);
    addImage(inHand, {.art = knee("scalpel_glint"), .name = "Blade", .shown = false});
    bindScalpelTrace(knife, inHand, {520, 360});
    knife.hints = {addRingHint(theatre.hints, start, "CutHint")};
    // The stroke runs 60 past the end of the cut, from (-57, 96) to (117, 96), so it asks for a
    // sweep clear across the line.
    knife.traceHint = addStrokeHint(theatre.hints, start, start + Vec2(kCutLength + 60, 0), "TraceHint");
    hintWhileWaiting(theatre, knife, start);
    return knife;
}

// One tool in the tray stands for two halves, top and bottom, which are placed one after the
// other. Both are hidden children of the tool, and hasRightCollided tells which of them is due.
G1_D_Forcep& addRetractor(const RibTheatre& theatre, Image& wound) {
    auto& forceps = addCanvasTool<G1_D_Forcep>(theatre.bar, {.name = "Retractor", .trayArt = knee("retractor_tray")});
    std::array<G2_D_ForcepCollision*, 2> halves{};
    // The top half comes first, so it is also the first entry of movingCollider. Side 1 turns the
    // picture by 90 degrees and puts its target at (0, 168); side -1 turns it by -90 and gives (0,
    // 24).
    for (const int side : {1, -1}) {
        const std::string name = side > 0 ? "forcep_top" : "forcep_bottom";
        Node& half = addImage(forceps.node(),
                              {.art = knee("retractor_half"), .name = name, .angle = side * 90.F, .shown = false})
                         .node();
        forceps.movingCollider.emplace_back(half.add<Collider>(Vec2(110, 160)));
        halves.at(side > 0 ? 0 : 1) = &half.add<G2_D_ForcepCollision>();
        const Vec2 spot = kChest + Vec2(0, side * 72.F);
        addSite(theatre.chest, side > 0 ? "forcepColl_top" : "forcepColl_bottom", spot, {0, side * 72.F}, {200, 110});
    }
    // Right and left stand for top and bottom here: forcep_right is the top half and forcep_left
    // the bottom one.
    forceps.forcep_right = halves[0]->node();
    forceps.forcep_left = halves[1]->node();
    // A second loop, because each half is given the nodes of both, and these are known only once
    // the first loop has made the two.
    for (G2_D_ForcepCollision* half : halves) {
        half->f_top = forceps.forcep_right;
        half->f_bottom = forceps.forcep_left;
        half->openwound_img = wound;
    }
    // The lambdas below outlive this call, so they keep a Ref to the tool and test it before they
    // use it.
    const Ref<G1_D_Forcep> held = forceps;
    for (const int side : {1, -1}) {
        // The top half is due while hasRightCollided is false, the bottom half once it is true.
        // For side -1 the comparison asks for true, for side 1 for false.
        const auto due = [held, side] { return held && isArmed(held->node()) && held->hasRightCollided == (side < 0); };
        // Reads the tool without testing the Ref, so it may be called only after due() has
        // returned true, as the ring below does.
        const auto half = [held, side] { return side > 0 ? held->forcep_right : held->forcep_left; };
        // The half that is due waits in the tray; the first one, once placed, stays shown in the wound.
        auto& waiting = theatre.hints.addChild(side > 0 ? "TopHalfWaiting" : "BottomHalfWaiting").add<WaitingHint>();
        // The drag starts where the tool lies in the tray, the tray's place plus the tool's own
        // position, and ends on the target of this half.
        waiting.hint = addDragHint(theatre.hints, kCanvasTrayAt + forceps.node().position,
                                   kChest + Vec2(0, side * 72.F), side > 0 ? "TopHalfHint" : "BottomHalfHint");
        // Unlike the ring, this hint is for a tool that still lies in the tray, so the two take
        // turns as the half is picked up.
        waiting.waiting = [held, side] { return held && held->waitsInTray() && held->hasRightCollided == (side < 0); };
        ringWhileHeld(theatre, kChest + Vec2(0, side * 72.F), side > 0 ? "TopHalfRing" : "BottomHalfRing",
                      [due, half] { return due() && half()->isShown(); });
    }
    return forceps;
}

/// The two tissues over the ribs, the stick that moves them out and back, and their targets.
G2_D_Stick& addStick(const RibTheatre& theatre) {
    auto& stick = addCanvasTool<G2_D_Stick>(theatre.bar,
                                            {.name = "Stick", .trayArt = knee("stick_tray"), .handArt = knee("stick")});
    Node& placed =
        addImage(stick.node().part(kInHand), {.art = knee("stick_placed"), .name = "StickPlaced", .shown = false})
            .node();
    stick.stick_inpos = placed;
    auto& animation = placed.add<G2_D_StickAnimation>();
    makeTouchable(placed, {260, 320}).dragged.add(animation, &G2_D_StickAnimation::StickDrag);
    // The placed stick takes the drags, while the animation also needs the whole tool, of which
    // the placed picture is only a part.
    animation.stick_parent = stick.node();
    animation.tissue_upper =
        addImage(theatre.inside, {.art = rib("tissue_upper"), .at = {-33, 120}, .name = "TissueUp"}).node();
    animation.tissue_lower =
        addImage(theatre.inside, {.art = rib("tissue_lower"), .at = {98, -150}, .name = "TissueDown"}).node();
    // The places to push the tissues back from are kept under a hidden node of their own, apart
    // from the targets of the first pass.
    Node& backTargets = addHidden(theatre.inside, "TissueBackTargets");
    // Where the hand and the rings point for each tissue: between the stick's grip and its blade.
    const std::vector<OpenSite> sites{
        {addSite(theatre.inside, "tissueColl_top", {-40, 250}, {-40, 170}, {140, 180}), onScreen({-40, 190})},
        {addSite(theatre.inside, "tissueColl_bottom", {95, -20}, {25, 170}, {140, 180}), onScreen({95, -80})},
        {addSite(backTargets, "tissueBack_top", {-245, 250}, {45, 170}, {140, 180}), onScreen({-245, 190})},
        {addSite(backTargets, "tissueBack_bottom", {250, -20}, {-60, 170}, {140, 180}), onScreen({250, -80})},
    };
    animation.tissueBackColls = backTargets;
    // The first pass's hint, which the stick shows while it is held, rings the tissue still to be moved.
    stick.hint_1 = addHidden(theatre.hints, "TissueHints");
    // Entries 0 and 1 of sites are the first pass and 2 and 3 the second. Both ring loops rely on
    // that order, and so does the comparison of the first open site with the index. The rings hang
    // under hint_1 and their WaitingHint holders outside it, so the holders do not depend on
    // hint_1 being shown.
    for (size_t index = 0; index < 2; ++index) {
        auto& ring = theatre.hints.addChild(fmt::format("TissueHint{}Holder", index)).add<WaitingHint>();
        ring.hint = addRingHint(*stick.hint_1, sites.at(index).at, fmt::format("TissueHint{}", index));
        // The list is copied into the lambda because the local one is gone when the hint is
        // tested.
        ring.waiting = [sites, index] { return firstOpenSite(sites) == index; };
    }
    // The second pass's hints would stay up after a hit, so these rings show only while the stick is held.
    for (size_t index = 2; index < sites.size(); ++index)
        ringWhileHeld(theatre, sites.at(index).at, sites.at(index).box->node().name() + "Hint",
                      heldAndArmed(stick, [sites, index] { return firstOpenSite(sites) == index; }));
    // It turns with the stick, which is mirrored on the targets where it pushes to the right.
    stick.dragHint = addSlideHint(stick.node(), {0, 0}, kStickPush, "StickSlideHint").node();
    hintToNextSite(theatre, stick, sites);
    return stick;
}

G2_D_Grinder& addSaw(const RibTheatre& theatre) {
    auto& saw =
        addCanvasTool<G2_D_Grinder>(theatre.bar, {.name = "Saw", .trayArt = knee("saw_tray"), .handArt = knee("saw")});
    Node& inHand = saw.node().part(kInHand);
    fitOutSawInHand(inHand, saw.cutter_location);
    saw.boneParticles = addIdleEffect(inHand, "BoneDust", {0, 0}, starBurst());
    std::vector<OpenSite> sites;
    // The left cut comes first in the list, so the hints lead there before they go to the right.
    for (const int side : {-1, 1}) {
        // The targets lie 57 above the middle of the rib, at (-120, 57) and (120, 57). Their rings
        // go to about (-132, 93) and (132, 93) on the screen.
        const Vec2 spot{side * kCutX, kRibY + 57};
        Collider& site = addSite(theatre.inside, side < 0 ? "grinderColl_left" : "grinderColl_right", spot,
                                 side < 0 ? Vec2(-75, -25) : Vec2(-48, -30));
        sites.push_back({site, onScreen(spot)});
        (side < 0 ? saw.hint_left : saw.hint_right) =
            addRingHint(theatre.hints, onScreen(spot), side < 0 ? "LeftCutHint" : "RightCutHint");
    }
    hintToNextSite(theatre, saw, sites);
    return saw;
}

G2_D_Tweezer& addTweezer(const RibTheatre& theatre, Node& zoom) {
    auto& tweezer = addCanvasTool<G2_D_Tweezer>(
        theatre.bar, {.name = "Tweezer", .trayArt = knee("tweezer_tray"), .handArt = knee("tweezer_open")});
    addImage(tweezer.node().part(kInHand), {.art = knee("tweezer_closed"), .name = "TweezerClosed", .shown = false});
    Node& piece = theatre.inside.addChild("PieceHolder", {0, kRibY});
    tweezer.bone = addImage(piece, {.art = rib("rib_piece"), .name = "RibPiece"}).node();
    // Where the tweezer takes hold, a little left of the middle of the piece and well below it:
    // (-9, -83). The ring and the waiting hint point at the middle of the piece instead.
    const Vec2 grip = Vec2(0, kRibY) - Vec2(9, 83);
    addSite(theatre.inside, "TweezerCollider", grip, {-20, -100}, {160, 160});
    Node& dish = addImage(zoom, {.art = knee("hand_tray"), .name = "hand_tray"}).node();
    dish.add<Collider>(Vec2(260, 140));
    auto& slideIn = dish.add<PositionTween>(Vec2(-720, -330), Vec2(-160, -330),
                                            TweenTiming{.duration = 0.4s, .ease = Ease::OutBack, .realTime = false});
    // The dish must not slide in yet. With its tween off nothing else puts it at the start, so the
    // next line sets it to (-720, -330) by hand; the slide would end at (-160, -330).
    slideIn.disable();
    dish.position = slideIn.from;
    tweezer.hand_tray = slideIn;
    tweezer.hints = {addRingHint(theatre.hints, onScreen({0, kRibY}), "RibPieceHint")};
    auto& toDish = theatre.hints.addChild("DishHintHolder").add<WaitingHint>();
    // The dish hangs under the hand tray and not in the enlarged close-up, so its place is only
    // shifted by kZoomAt, to (-160, -300), and not scaled.
    toDish.hint = addRingHint(theatre.hints, kZoomAt + Vec2(-160, -330), "DishHint");
    const Ref<G2_D_Tweezer> carrying = tweezer;
    // moving_tool can be empty, so it is tested before it is followed. The ring at the dish shows
    // while that tool is set and armed.
    toDish.waiting = [carrying] { return carrying && carrying->moving_tool && isArmed(*carrying->moving_tool); };
    hintWhileWaiting(theatre, tweezer, onScreen({0, kRibY}));
    return tweezer;
}

/// The screw sites at the two cut ends, each holding its screw and the drill's site.
std::pair<G2_D_Screw*, G2_D_Drill*> addFixings(const RibTheatre& theatre, Node& clipWaiting) {
    auto& screws = addCanvasTool<G2_D_Screw>(
        theatre.bar, {.name = "Screws", .trayArt = rib("screws_tray"), .handArt = rib("screw")});
    auto& drill = addCanvasTool<G2_D_Drill>(theatre.bar,
                                            {.name = "Drill", .trayArt = rib("drill_tray"), .handArt = rib("drill")});
    Node& drillInHand = drill.node().part(kInHand);
    // A slight throb of the drill, 4 percent in size, left off until the drill is at work.
    drillInHand.add<ScaleTween>(Vec2(1), Vec2(1.04F), TweenTiming{.duration = 0.05s, .loop = Loop::PingPong}).disable();
    // While it turns a screw the drill puts its still picture away: the turning one stands in for it.
    auto& turning = theatre.hints.addChild("DrillTurning").add<WaitingHint>();
    turning.hint = addImage(drillInHand, {.art = rib("drill_spin"), .name = "DrillSpin", .shown = false}).node();
    const Ref<Node> inHand = drillInHand;
    // The node stays shown while only its Image is disabled, and that pair of states marks a
    // turning drill. Hiding the whole node instead would hide the spinning picture too, since it
    // is a child of it.
    turning.waiting = [inHand] { return inHand && inHand->isShown() && !inHand->get<Image>().isEnabled(); };
    std::vector<OpenSite> screwSites;
    std::vector<OpenSite> drillSites;
    for (const int side : {-1, 1}) {
        const std::string name = side < 0 ? "left" : "right";
        // The two ends lie at (-120, 0) and (120, 0), which the rings meet at (-132, 30) and (132,
        // 30).
        const Vec2 at{side * kCutX, kRibY};
        Node& site = theatre.inside.addChild("screwColl_" + name, at);
        screwSites.push_back({site.add<Collider>(Vec2(110, 110)), onScreen(at)});
        Node& screw = addImage(site, {.art = rib("screw_head"), .name = "Screw_" + name, .shown = false}).node();
        // One full turn every half second for as long as it is enabled; it starts disabled along
        // with the hidden screw.
        screw.add<AngleTween>(0.F, -360.F, TweenTiming{.duration = 0.5s, .loop = Loop::Repeat}).disable();
        site.addChild("Thread");
        addImage(site, {.art = rib("screw_mark"), .name = "ScrewMark"});
        // The drill's site is a child of the screw's site at no offset, so both tools aim at the
        // same point, but each has a collider of its own that can be switched separately.
        Node& drillSite = site.addChild("drillColl_" + name, {0, 0});
        drillSites.push_back({drillSite.add<Collider>(Vec2(110, 110), Vec2(0, 0)), onScreen(at)});
        drillSite.addChild("Mark");
        // The colliders are kept as Refs for the ring lambdas, which read whether the site is
        // still enabled. That way a ring goes out as soon as its own site is switched off, even
        // with the tool still in the hand.
        const Ref<Collider> screwSite = site.get<Collider>();
        const Ref<Collider> drillTarget = drillSite.get<Collider>();
        ringWhileHeld(theatre, onScreen(at), "Screw" + name + "Hint",
                      [held = heldAndArmed(screws), screwSite] { return held() && screwSite->isEnabled(); });
        ringWhileHeld(theatre, onScreen(at), "Drill" + name + "Hint",
                      [held = heldAndArmed(drill), drillTarget] { return held() && drillTarget->isEnabled(); });
    }
    // Looked up by name, so addClip must have made ClipCollider under this node before this
    // builder runs.
    drill.clip_collider = clipWaiting.descendant("ClipCollider");
    drill.mask = theatre.inside;
    hintToNextSite(theatre, screws, screwSites);
    hintToNextSite(theatre, drill, drillSites);
    return {&screws, &drill};
}

// The target of the plate sits under clipWaiting, which starts hidden, and its picture is hidden
// as well. The node lies beside the clipped inside, so the plate is not cut off by that window.
G2_D_Clip& addClip(const RibTheatre& theatre, Node& clipWaiting) {
    auto& clip =
        addCanvasTool<G2_D_Clip>(theatre.bar, {.name = "Clip", .trayArt = rib("plate_tray"), .handArt = rib("plate")});
    Node& target = clipWaiting.addChild("ClipCollider", {0, kRibY});
    target.add<Collider>(Vec2(200, 110));
    addImage(target, {.art = rib("plate"), .name = "Plate", .shown = false});
    clip.hints = {addRingHint(theatre.hints, onScreen({0, kRibY}), "PlateHint")};
    hintWhileWaiting(theatre, clip, onScreen({0, kRibY}));
    return clip;
}

/// The suction machine beside the table, and the tube that it works through.
G2_D_Tube& addTube(const RibTheatre& theatre, Node& view) {
    auto& tube =
        addCanvasTool<G2_D_Tube>(theatre.bar, {.name = "Tube", .trayArt = rib("tube_tray"), .handArt = rib("tube")});
    addImage(tube.node().part(kInHand), {.art = rib("tube_placed"), .name = "TubePlaced", .shown = false});
    const Vec2 tip = kChest;
    addSite(theatre.chest, "TubeCollider", tip, {-177, -171}, {150, 150});
    Node& machine = addImage(view, {.art = rib("machine"), .at = {283, -150}, .name = "SuctionMachine"}).node();
    tube.blood = addImage(machine, {.art = rib("machine_blood"), .at = {0, 40}, .name = "MachineBlood"});
    // The blood in the machine is laid out now but not drawn yet.
    tube.blood->disable();
    tube.pointer = addImage(machine, {.art = rib("machine_pointer"), .at = {-15, 130}, .name = "Pointer"}).node();
    Node& bulb = addImage(machine, {.art = rib("machine_bulb"), .at = {0, -60}, .name = "Bulb", .scale = 0.8F}).node();
    // The bulb squashes and stretches while this tween runs; it is off until the machine is
    // started.
    bulb.add<ScaleTween>(Vec2(1), Vec2(0.85F, 1.1F), TweenTiming{.duration = 0.25s, .loop = Loop::PingPong}).disable();
    tube.bulb = bulb;
    Node& button = addImage(machine, {.art = rib("button"), .at = {0, -150}, .name = "OnButton"}).node();
    addImage(button, {.art = rib("button_pressed"), .name = "Pressed", .shown = false});
    // The machine is started by a press on the button, apart from placing the tube, which has its
    // own target on the chest.
    makeTouchable(button, {130, 130}).pressed.add(tube, &G2_D_Tube::StartMachine);
    tube.on_button = button;
    // The hint lies outside the machine's node, so the button's offset is added to the machine's
    // position: (283, -150) and (0, -150) give (283, -300).
    tube.hint_2 = addTapHint(theatre.hints, machine.position + Vec2(0, -150), "OnButtonHint");
    tube.hints = {addRingHint(theatre.hints, tip, "TubeHint")};
    hintWhileWaiting(theatre, tube, tip);
    return tube;
}

G2_D_Shock& addShock(const RibTheatre& theatre, Node& view) {
    auto& shock = addCanvasTool<G2_D_Shock>(theatre.bar,
                                            {.name = "Shock", .trayArt = rib("shock_tray"), .handArt = rib("shock")});
    // The quiver of the paddles in the hand, off until it is needed.
    shock.node()
        .part(kInHand)
        .add<ScaleTween>(Vec2(1), Vec2(1.06F), TweenTiming{.duration = 0.08s, .loop = Loop::PingPong})
        .disable();
    addSite(theatre.chest, "ShockCollider", kChest, {0, -70}, {160, 160});
    // Beside the heart monitor, clear of the patient's face.
    Node& heart = view.addChild("rib_cage", {270, 330});
    popIn(addImage(heart, {.art = rib("happy_heart"), .name = "HappyHeart", .shown = false}).node());
    shock.rib_cage = heart;
    shock.hints = {addRingHint(theatre.hints, kChest, "ShockHint")};
    hintWhileWaiting(theatre, shock, kChest);
    return shock;
}

// The stitch points go under sewn, and the needle is given the hidden bandage targets, which
// buildRibcage shares between this builder and addBandage.
G2_D_Needle& addNeedle(const RibTheatre& theatre, Node& sewn, Node& bandageTargets, const Face& face) {
    auto& needle = addCanvasTool<G2_D_Needle>(
        theatre.bar, {.name = "Needle", .trayArt = knee("needle_tray"), .handArt = knee("needle"), .reach = {40, 60}});
    needle.eye = face.lids.node();
    std::vector<Vec2> points;
    points.reserve(std::size(kStitchXs));
    // All four points lie on the line of the cut, at y 96, from x -45 to x 45.
    for (const float x : kStitchXs) points.push_back(kChest + Vec2(x, 0));
    Node& stitches = addStitchPoints(sewn, theatre.hints, needle, points,
                                     {.stitch = rib("stitch"), .mark = rib("stitch_mark"), .box = {20, 90}});
    needle.bandage_colliders = bandageTargets;
    needle.hints = {addRingHint(theatre.hints, kChest, "StitchHint")};
    std::vector<OpenSite> sites;
    // Stitches are sewn in the whole view, so a point's position serves as the place of its hint
    // without onScreen.
    for (const auto& point : stitches.children()) sites.push_back({point->get<Collider>(), point->position});
    hintToNextSite(theatre, needle, std::move(sites));
    return needle;
}

// The collider is set off by (83, 135) from the middle of the chest, and both hints use the same
// offset to point at (83, 231), while the stain stays at the middle.
G2_D_Medicine& addBottle(const RibTheatre& theatre) {
    auto& bottle = addBottleTool<G2_D_Medicine>(theatre.bar);
    Node& target = theatre.chest.addChild("MedicineCollider", kChest);
    target.add<Collider>(Vec2(170, 170), Vec2(83, 135));
    // At scale 0 the stain is there but cannot be seen until it grows.
    Node& stain = addImage(target, {.art = rib("stain"), .name = "medicine", .scale = 0}).node();
    stain.add<Collider>(Vec2(260, 40));
    bottle.hints = {addRingHint(theatre.hints, kChest + Vec2(83, 135), "BottleHint")};
    hintWhileWaiting(theatre, bottle, kChest + Vec2(83, 135));
    return bottle;
}

// No target is made here. The rub hint points at kChest, where addBottle has put the stain with a
// collider of its own.
G2_D_Cotton& addCotton(const RibTheatre& theatre) {
    auto& cotton = addCanvasTool<G2_D_Cotton>(
        theatre.bar, {.name = "Cotton", .trayArt = knee("cotton_tray"), .handArt = knee("cotton"), .reach = {90, 90}});
    cotton.hints = {addRubHint(theatre.hints, kChest, "RubHint")};
    hintWhileWaiting(theatre, cotton, kChest);
    return cotton;
}

G2_D_Bandage& addBandage(const RibTheatre& theatre, Node& targets) {
    auto& bandage = addCanvasTool<G2_D_Bandage>(
        theatre.bar, {.name = "Bandage", .trayArt = knee("bandage_tray"), .handArt = rib("bandage_roll")});
    const Vec2 start = kChest - Vec2(78, 0);
    // The node is moved by (-70, -18) from the start, and the collider, the strip and the mark are
    // each moved back by (70, 18). The start is (-78, 96), the node lies at (-148, 78), and its
    // parts come out at (-78, 96) again. Change both offsets together or they drift off the hint.
    Node& target = targets.addChild("RibBandage", start - Vec2(70, 18));
    target.tag = G2_D_Bandage::kTargetTag;
    target.add<Collider>(Vec2(150, 150), Vec2(70, 18));
    Node& strip = addImage(target, {.art = rib("bandage_strip"), .at = {70, 18}, .name = "Strip", .angle = 90}).node();
    // The strip is turned by 90 degrees, so its own y axis runs across the chest. At 0.05 only a
    // twentieth of that length shows, like a bandage just begun.
    strip.scale = {1, 0.05F};
    addImage(target, {.art = knee("stitch_mark"), .at = {70, 18}, .name = "Mark"}).disable();
    bandage.hints = {addRingHint(theatre.hints, start, "BandageHint")};
    hintWhileWaiting(theatre, bandage, start);
    return bandage;
}

} // namespace

// Makes the room and the tray, then the nodes that several tools share, then the tools. The tray's
// list names them in the order of the operation.
void buildRibcage(Node& root) {
    const CanvasRoom room = addCanvasRoom(root, kZoomAt, kZoomAt);
    auto& tray = root.addChild("Operation").add<ToolsManager_2>();
    auto& views = root.addChild("Views").add<RibSugery_Manager>();
    tray.nextGameplayPref = Kelvora::MyConstants::RIB_PLAYED;
    tray.patient = HubPatient::Rib;
    fitOutViews(views, room);
    fitOutTray(tray, {root, room.hud, room.trays});

    Node& patientView = room.patient;
    const Face face = addPatient(patientView, tray);
    Node& chest = patientView.addChild("Chest");
    Node& cutHolder = chest.addChild("CutHolder");
    Image& wound = addImage(cutHolder, {.art = rib("wound"), .at = kChest, .name = "OpenWound"});
    // No height at all, so the wound is closed; the retractor halves are given this image as
    // openwound_img.
    wound.node().scale = {1, 0};
    addImage(room.closeUp, {.art = rib("chest_open")});
    Node& inside = room.closeUp.addChild("Inside");
    // Cuts off what is drawn beyond a window of 700 by 640 around the middle, such as the parts of
    // a tissue pushed far aside.
    inside.add<ClipRect>(Rect::around({0, 0}, kInsideShown));
    addImage(inside, {.art = rib("ribs"), .name = "Ribs"});
    Node& clipWaiting = addHidden(room.closeUp, "ClipWaiting");
    Node& handTray = room.handTray;
    // tray.tray is followed here, so it has to be set by this point.
    const RibTheatre theatre{*tray.tray, chest, inside, room.hints};

    // The stitches lie under the bandage that is wrapped over them.
    Node& sewn = chest.addChild("Sewn");
    Node& bandageTargets = addHidden(chest, "BandageTargets");
    // These are built ahead of the list: the stick because it appears there twice, the plate
    // because addFixings looks up its collider, and the screws and drill because one call makes
    // both.
    G2_D_Stick& stick = addStick(theatre);
    G2_D_Clip& clip = addClip(theatre, clipWaiting);
    const auto [screws, drill] = addFixings(theatre, clipWaiting);
    // The braces run the builder calls from left to right. The stick stands third, to move the
    // tissues out, and again after the plate, to bring them back; both entries are the same node.
    tray.tools = {
        addScalpel(theatre, cutHolder, face).node(),
        addRetractor(theatre, wound).node(),
        stick.node(),
        addSaw(theatre).node(),
        addTweezer(theatre, handTray).node(),
        screws->node(),
        drill->node(),
        clip.node(),
        stick.node(),
        addTube(theatre, patientView).node(),
        addShock(theatre, patientView).node(),
        addNeedle(theatre, sewn, bandageTargets, face).node(),
        addBottle(theatre).node(),
        addCotton(theatre).node(),
        addBandage(theatre, bandageTargets).node(),
    };
    // The patient smiles once the bandage is back in the tray, its work done.
    auto& happy = room.hints.addChild("Smiles").add<WaitingHint>();
    happy.hint = face.smile.node();
    // The bandage must stay last in the list, or the smile would wait for another tool.
    const Ref<Node> bandage = tray.tools.back();
    const Ref<Node> bar = tray.tray.get();
    // Lying in the bar is not enough, since a bandage may be there before its work is done: it
    // must also be active and no longer armed.
    happy.waiting = [bandage, bar] {
        return bandage && bandage->isActive() && !isArmed(*bandage) && bandage->parent() == bar.get();
    };
}

} // namespace scenes
