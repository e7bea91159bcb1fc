/*
 * Builds the knee operation under a root node: the patient on the table, the close-up of the
 * wound, the tools in their tray and the hints that lead from step to step. buildKnee makes the
 * shared layers first, gathers them in a Theatre, and passes that to one add function per tool.
 * Each of those puts a tool in the tray bar, a target in the close-up where the tool needs one,
 * and hints on the canvas. Targets are placed in close-up coordinates and hints in screen
 * coordinates, with onScreen converting between them. The tools share state through nodes, such as
 * the hidden bandage targets and the bandage on the patient's knee. The steps run in the order of
 * the list given to the tray.
 */
#include "game/shell/state/MyConstants.h"
#include "game/surgery/frame/KneeRibViews.h"
#include "game/surgery/frame/WaitingHint.h"
#include "game/surgery/kneerib/Antiseptic.h"
#include "game/surgery/kneerib/Bandages.h"
#include "game/surgery/kneerib/BoneTools.h"
#include "game/surgery/kneerib/Cottons.h"
#include "game/surgery/kneerib/FluidTools.h"
#include "game/surgery/kneerib/Forceps.h"
#include "game/surgery/kneerib/Needles.h"
#include "game/surgery/kneerib/Scalpel.h"
#include "game/surgery/kneerib/Sticks.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/surgery/kneerib/CanvasTray.h"
#include "scenes/surgery/kneerib/KneeRibScenes.h"

#include <algorithm>

namespace scenes {
namespace {

using namespace game::Kelvora;

/// The close-up of the knee, and how large it grows once it is in view.
constexpr Vec2 kZoomAt{0, 90};
// onScreen relies on this as the final scale. A close-up that settled at another size would leave
// every hint beside its target.
constexpr float kZoomed = 1.2F;
/// Where the patient's knee is in the whole view: on a tall screen the bandaged knee still shows between the well-done
/// panel and the big banner.
constexpr Vec2 kKneeOnTable{92, -214};

// In the close-up, around the middle of the wound.
constexpr Vec2 kCutTop{0, 220};
// The length of the stroke that the trace hint shows, from y = 220 down to y = -220; the cut's
// picture is laid out longer than this.
constexpr float kCutLength = 440;
constexpr Vec2 kKneeCap{0, 0};
constexpr Vec2 kTibiaTop{0, -70};
constexpr Vec2 kFemurEnd{0, 100};
// The window that the wound's contents are clipped to: around the middle, it lets through x from
// -200 to 200 and y from -250 to 250.
constexpr Vec2 kWoundSize{400, 500};
// Top to bottom, 62 apart. With stitch boxes 40 high there are 22 between neighbours, and a needle
// box 40 high centred on one point stays clear of the next.
constexpr std::array<float, 7> kStitchHeights{186, 124, 62, 0, -62, -124, -186};

ParticleStyle boneDust() {
    return {.pictures = {"ui/particles/puff"},
            .colours = {rgb(0xfff7e6)},
            .rate = 24,
            .area = {20, 20},
            .speed = {80, 200},
            .life = {0.4F, 0.7F},
            .size = {0.3F, 0.6F},
            .growth = 1.6F};
}

// Only for pictures of this operation: art("cut") gives "surgery/knee/cut". Paths elsewhere, such
// as the particles', are written in full.
std::string art(const std::string& name) { return "surgery/knee/" + name; }

/// Where a place of the close-up is on the screen once it has grown.
Vec2 onScreen(Vec2 closeUp) { return kZoomAt + closeUp * kZoomed; }

/// What the tools of the knee refer to.
struct Theatre {
    ToolsManager_knee& tray;
    KneeSurgery_Manager& views;
    // The node that fitOutTray stores in the tray. Every tool becomes its child, so a Theatre can
    // be put together only after that call.
    Node& bar;
    /// The layers of the close-up: the skin, the inside of the wound, and what lies over it.
    Node& skin;
    // Starts with no width, and so does everything under it: the bones, the knee cap, the tissue
    // and the targets inside the wound.
    Image& wound;
    Image& rim;
    // Added after the rim, so that the stitches, the stain and the bandage lie over the opened
    // wound.
    Node& over;
    // Lies on the canvas beside the close-up, not in it, so what it holds is placed in screen
    // units and does not grow with the zoom.
    Node& handTray;
    Node& hints;
};

/// While `tool` waits in the tray to be taken, a hand shows where it goes.
void hintWhileWaiting(const Theatre& theatre, UiStepTool& tool, Vec2 target, std::function<bool()> also = {}) {
    // The hints' layer is not part of the close-up, so the target is converted first: the top of
    // the cut at (0, 220) becomes (0, 90 + 220 * 1.2) = (0, 354).
    scenes::hintWhileWaiting(theatre.hints, tool, onScreen(target), std::move(also));
}

// Makes a ring for a tool to keep among its own hints. ringWhileHeld is for the rings that follow
// a condition instead.
Ref<Node> ringAt(const Theatre& theatre, Vec2 closeUp, const std::string& name) {
    return addRingHint(theatre.hints, onScreen(closeUp), name);
}

// The condition outlives this call inside a WaitingHint, so callers capture a Ref to the tool by
// value, not a reference to a local.
void ringWhileHeld(const Theatre& theatre, Vec2 closeUp, const std::string& name, std::function<bool()> held) {
    scenes::ringWhileHeld(theatre.hints, onScreen(closeUp), name, std::move(held));
}

/// Returns the patient's smile, which is put away until the end.
Node& addPatientView(Node& view, KneeSurgery_Manager& views) {
    addImage(view, {.art = art("theatre")});
    addImage(view, {.art = art("table"), .at = {0, -40}});
    // The head goes in before the patient's body, so that the body's picture overlaps it. The
    // scale on the pillow shrinks the whole head at once.
    Node& pillow = view.addChild("Pillow", {0, 300});
    pillow.setScale(0.6F);
    const Face face = addHead(pillow, patient(4), {0, 0});
    addImage(view, {.art = art("patient"), .at = {0, -40}});

    Node& knee = addImage(view, {.art = art("knee_on_table"), .at = kKneeOnTable, .name = "Knee"}).node();
    knee.tag = "KneeTag";
    // Shown at once, unlike the tools' hints: the tap on the knee is what opens the close-up, and
    // nothing has to be waited for.
    addTapHint(knee, {0, 0}, "KneeHint").show();
    const Ref<Node> tapped = knee;
    makeTouchable(knee, {230, 230}).tapped.add(views, [&views, tapped] { views.ZoomKnee(*tapped); });
    return face.smile.node();
}

/// The skin with the line of the cut, the wound that the retractor opens, and the bones inside it.
struct Bones {
    // The tree under the wound owns these nodes. The references only let addSaw look up the pieces
    // that it cuts.
    Node& femur;
    Node& femurEnd;
    Node& tibiaTop;
};

// Fills the wound back to front: the femur with its cut face and its knob, then the tibia with its
// slice. The pieces that come off have nodes of their own, apart from the bone that stays.
Bones addInside(Image& wound) {
    Node& inside = wound.node();
    inside.add<ClipRect>(Rect::around({0, 0}, kWoundSize));
    // No width at first, so the wound is closed. The retractor's halves are given this picture and
    // the rim, which starts the same way.
    inside.scale = {0, 1};
    Node& femur = addImage(inside, {.art = art("femur"), .at = kFemurEnd, .name = "Femur"}).node();
    // Switched off until the saw, which gets it as upper_bonecut, needs it. The knob is added
    // after it and so covers it.
    addImage(femur, {.art = art("femur_cut"), .name = "FemurCut"}).disable();
    Node& femurEnd = femur.addChild("FemurEnd");
    addImage(femurEnd, {.art = art("femur_knob"), .name = "FemurKnob"});
    addImage(inside, {.art = art("tibia"), .at = kTibiaTop, .name = "Tibia"});
    // A sibling of the tibia at the same place, not its child, so that the slice can be moved or
    // hidden without the bone.
    Node& tibiaTop = inside.addChild("TibiaTop", kTibiaTop);
    addImage(tibiaTop, {.art = art("tibia_slice"), .name = "TibiaSlice"});
    return {femur, femurEnd, tibiaTop};
}

G1_D_Knife& addScalpel(const Theatre& theatre) {
    Node& skin = theatre.skin;
    auto& knife = addCanvasTool<G1_D_Knife>(
        theatre.bar, {.name = "Scalpel", .trayArt = art("scalpel_tray"), .handArt = art("scalpel")});
    // Hangs the cut's picture from the top of the cut. 440 / 0.83 is about 530, half of that is
    // 265, and 220 - 265 puts the middle at y = -45, so a picture 530 high begins at y = 220.
    const Vec2 cutMiddle = kCutTop - Vec2(0, kCutLength / 0.83F / 2);
    Image& cut = addImage(skin, {.art = art("cut"), .at = cutMiddle, .name = "Cut"});
    cut.fillFrom = FillFrom::Top;
    // Nothing of the line shows at first; with the fill starting from the top, it lengthens
    // downwards as the fill rises.
    cut.setFill(0);
    cut.disable();
    knife.line = cut;
    // The site's origin is the spot less the pose, (0 + 18, 220 - 195) = (18, 25), and its box is
    // shifted back by the pose, so the box lies on (0, 220).
    addSite(skin, "KnifeCollider", kCutTop, {-18, 195}, {150, 150});

    Node& inHand = knife.node().part(kInHand);
    addImage(inHand, {.art = art("scalpel_glint"), .name = "Blade", .shown = false});
    // While the knife is armed, a drag here moves it as a tool; once it is disarmed, the same drag
    // goes to KnifeDrag. The area is larger than the stroke of 440, so a finger need not stay on
    // the blade.
    bindScalpelTrace(knife, inHand, {460, 640});
    knife.hints = {ringAt(theatre, kCutTop, "CutHint")};
    // On screen the stroke runs from (0, 354) to (0, -174): 528 long, which is 440 * 1.2.
    knife.traceHint =
        addStrokeHint(theatre.hints, onScreen(kCutTop), onScreen(kCutTop - Vec2(0, kCutLength)), "TraceHint");
    hintWhileWaiting(theatre, knife, kCutTop);
    return knife;
}

// One tool that carries two mirrored halves, placed one after the other, right before left. It has
// no picture of its own in the hand; the halves stand in for it.
G1_D_Forcep& addRetractor(const Theatre& theatre) {
    auto& forceps = addCanvasTool<G1_D_Forcep>(theatre.bar, {.name = "Retractor", .trayArt = art("retractor_tray")});
    // Index 0 is the right half and 1 the left, matching the loop's order, in which movingCollider
    // is filled too.
    std::array<G1_D_ForcepCollision*, 2> halves{};
    for (const int side : {1, -1}) {
        const std::string name = side > 0 ? "forcep_right" : "forcep_left";
        Node& half = addImage(forceps.node(), {.art = art("retractor_half"), .name = name, .shown = false}).node();
        // Both halves use one picture; a scale of -1 flips it for the left.
        half.scale.x = static_cast<float>(side);
        forceps.movingCollider.emplace_back(half.add<Collider>(Vec2(110, 160)));
        halves.at(side > 0 ? 0 : 1) = &half.add<G1_D_ForcepCollision>();
        const Vec2 spot{side * 135.F, 0};
        // Spot and pose are the same, so the site's origin stays at the middle of the wound and
        // only its box moves out to x = 135 or -135.
        addSite(theatre.over, side > 0 ? "forcepColl_right" : "forcepColl_left", spot, spot, {140, 200});
    }
    forceps.forcep_right = halves[0]->node();
    forceps.forcep_left = halves[1]->node();
    // A second pass, because each half refers to both of them and the first pass has made only one
    // when it sets up the right.
    for (G1_D_ForcepCollision* half : halves) {
        half->f_right = forceps.forcep_right;
        half->f_left = forceps.forcep_left;
        half->openwound_img = theatre.wound;
        half->mask_img = theatre.rim;
    }
    const Ref<G1_D_Forcep> held = forceps;
    for (const int side : {1, -1}) {
        ringWhileHeld(theatre, {side * 135.F, 0}, side > 0 ? "RightHalfHint" : "LeftHalfHint", [held, side] {
            // hasRightCollided picks the half that is due: while it is false, side 1 matches, and
            // once it is true, side -1 does. The check of the Ref comes first, as the next line
            // follows it only when due.
            const bool due = held && isArmed(held->node()) && held->hasRightCollided == (side < 0);
            return due && (side > 0 ? held->forcep_right : held->forcep_left)->isShown();
        });
        // The half that is due waits in the tray; the first one, once placed, stays shown in the wound.
        addWaitingHint(theatre.hints, forceps.node(), onScreen({side * 135.F, 0}),
                       [held, side] { return held && held->waitsInTray() && held->hasRightCollided == (side < 0); });
    }
    return forceps;
}

G1_D_Stick& addStick(const Theatre& theatre, Node& tissue) {
    auto& stick = addCanvasTool<G1_D_Stick>(theatre.bar,
                                            {.name = "Stick", .trayArt = art("stick_tray"), .handArt = art("stick")});
    stick.tissue = tissue;
    const Vec2 spot = G1_D_Stick::kPlaced;
    addSite(theatre.over, "StickCollider", spot, spot, {150, 220});
    // addSyringe looks this picture up again as the kStickPlaced part of the hand's picture, so it
    // has to stay a child of it.
    Node& placed =
        addImage(stick.node().part(kInHand), {.art = art("stick_placed"), .name = "StickPlaced", .shown = false})
            .node();
    // The placed picture takes its own drags, apart from the tool's bindings, which move the tool
    // from the tray.
    makeTouchable(placed, {260, 320}).dragged.add(stick, &G1_D_Stick::JhilriDrag);
    stick.hints = {ringAt(theatre, spot, "StickHint")};
    // Out to the left on the first pass; the syringe turns it round for the way back.
    stick.pressHint =
        addSlideHint(stick.node(), {0, -70}, G1_D_Stick::kPlaced.x - G1_D_Stick::kPushedOut.x, "StickSlideHint").node();
    hintWhileWaiting(theatre, stick, spot);
    return stick;
}

G1_D_Tweezer& addTweezer(const Theatre& theatre, Node& kneeCap) {
    auto& tweezer = addCanvasTool<G1_D_Tweezer>(
        theatre.bar, {.name = "Tweezer", .trayArt = art("tweezer_tray"), .handArt = art("tweezer_open")});
    addImage(tweezer.node().part(kInHand), {.art = art("tweezer_closed"), .name = "TweezerClosed", .shown = false});
    tweezer.knee_cap = kneeCap;
    // The tweezers park below the cap's middle, at (-9, -83). The pose is the same offset, so the
    // target's origin falls on the knee cap itself.
    const Vec2 spot = kKneeCap + Vec2(-9, -83);
    addSite(theatre.wound.node(), "TweezerCollider", spot, {-9, -83}, {140, 160});
    Node& dish = addImage(theatre.handTray, {.art = art("hand_tray"), .name = "HandTray"}).node();
    auto& slideIn = dish.add<PositionTween>(Vec2(-700, -160), Vec2(-215, -160),
                                            TweenTiming{.duration = 0.4s, .ease = Ease::OutBack, .realTime = false});
    slideIn.disable();
    // The slide is switched off until the tweezers want the dish, so the dish is put at the start
    // of it by hand; otherwise it would lie in the middle of the screen.
    dish.position = slideIn.from;
    tweezer.hand_tray = slideIn;
    // The ring and the hand point at the knee cap, which the player sees as the goal, not at the
    // parking spot 83 below it.
    tweezer.hints = {ringAt(theatre, kKneeCap, "KneeCapHint")};
    hintWhileWaiting(theatre, tweezer, kKneeCap);
    return tweezer;
}

G1_D_Grinder& addSaw(const Theatre& theatre, const Bones& bones) {
    auto& saw =
        addCanvasTool<G1_D_Grinder>(theatre.bar, {.name = "Saw", .trayArt = art("saw_tray"), .handArt = art("saw")});
    Node& inHand = saw.node().part(kInHand);
    fitOutSawInHand(inHand, saw.cutter_location);
    // These lookups go by the names given in addInside; a renamed piece must be changed in both
    // places.
    saw.lower_bonepiece = bones.tibiaTop.descendant("TibiaSlice");
    saw.upper_bonepiece = bones.femurEnd.descendant("FemurKnob");
    saw.upper_bonecut = bones.femur.descendant("FemurCut");
    Node& wound = theatre.wound.node();
    // The cuts are made from the left: (-85, -70) for the tibia and (-120, 115) for the femur.
    const Vec2 lowerSpot = kTibiaTop + Vec2(-85, 0);
    const Vec2 upperSpot = kFemurEnd + Vec2(-120, 15);
    addSite(wound, "GrinderCollider_lower", lowerSpot, {40, -55});
    saw.coll_upper = addSite(wound, "GrinderCollider_upper", upperSpot, {-48, -30});
    // Off at first, so that the saw can meet only the lower target on its first turn.
    saw.coll_upper->disable();
    saw.hint_lower = ringAt(theatre, lowerSpot, "LowerCutHint");
    saw.hint_upper = ringAt(theatre, upperSpot, "UpperCutHint");
    saw.boneParticles = addIdleEffect(inHand, "BoneDust", {0, 0}, boneDust());
    const Ref<G1_D_Grinder> held = saw;
    // The Ref is used unchecked because hintWhileWaiting tests the same tool before it asks this
    // condition. isLowerCollided sends the hand to the tibia on the first turn and to the femur on
    // the second.
    hintWhileWaiting(theatre, saw, lowerSpot, [held] { return !held->isLowerCollided; });
    hintWhileWaiting(theatre, saw, upperSpot, [held] { return held->isLowerCollided; });
    return saw;
}

// Adds an implant and its seat in the wound. The lower one's seat is (0, -58), and with its pose
// of (0, 119) the target's origin is (0, -177); the upper one's are (0, 68) and (0, 210).
template <class Part>
Part& addImplant(const Theatre& theatre, const std::string& name, const std::string& picture, Vec2 seat, Vec2 pose) {
    auto& part =
        addCanvasTool<Part>(theatre.bar, {.name = name, .trayArt = art(picture + "_tray"), .handArt = art(picture)});
    // The sign of the pose chooses the target's name: 119 gives "LowerBone" and -142 gives
    // "UpperBone". A new pose must keep its sign.
    addSite(theatre.wound.node(), pose.y > 0 ? "LowerBone" : "UpperBone", seat, pose, {170, 130});
    part.hints = {ringAt(theatre, seat, name + "Hint")};
    hintWhileWaiting(theatre, part, seat);
    return part;
}

/// Two sites, each marked where the drops or the needle go in, with a tap hint on the parked tool.
template <class Tool>
Tool& addSiteTool(const Theatre& theatre, const CanvasToolLook& look, std::array<std::string, 2> names,
                  std::array<Vec2, 2> spots, std::array<Vec2, 2> poses, std::array<Vec2, 2> marks, Vec2 press) {
    auto& tool = addCanvasTool<Tool>(theatre.bar, look);
    Node& inHand = tool.node().part(kInHand);
    // Index 0 is the lower site and 1 the upper. collision_no is compared with it, so the order of
    // the arrays decides which site is hinted first.
    for (int index = 0; index < 2; ++index) {
        addSite(theatre.wound.node(), names.at(index), spots.at(index), poses.at(index), {100, 100});
        const Ref<Tool> held = tool;
        // The ring lies on the mark, where the drop or the needle goes in, while the hand below
        // points at the spot where the tool parks. For the dropper the two differ.
        ringWhileHeld(theatre, marks.at(index), names.at(index) + "Hint",
                      heldAndArmed(tool, [held, index] { return held->collision_no == index; }));
        hintWhileWaiting(theatre, tool, spots.at(index), [held, index] { return held->collision_no == index; });
    }
    // A child of the hand's picture, so it follows the tool to both sites. Pictures added to the
    // hand later would cover it unless they are reordered.
    tool.pressHint = addTapHint(inHand, press, look.name + "PressHint");
    return tool;
}

G1_D_Dropper& addDropper(const Theatre& theatre) {
    // Far enough apart that the dropper parked on one site does not touch the other.
    const Vec2 lowerDrop = kTibiaTop + Vec2(-70, 22);
    const Vec2 upperDrop = kFemurEnd + Vec2(70, -62);
    const Vec2 pose{40, 100};
    // From where the dropper parks to where its drop lands.
    const Vec2 fall{-54, -130};
    // The dropper parks at the landing place less the fall: (-70 + 54, -48 + 130) = (-16, 82)
    // below and (124, 168) above. The spots are 140 apart sideways, more than the 105 that half a
    // site box and half the tool's box of 110 add up to.
    auto& dropper = addSiteTool<G1_D_Dropper>(
        theatre, {.name = "Dropper", .trayArt = art("dropper_tray"), .handArt = art("dropper")},
        {"DropperCollider_lower", "DropperCollider_upper"}, {lowerDrop - fall, upperDrop - fall}, {pose, pose},
        {lowerDrop, upperDrop}, {0, 40});
    Node& inHand = dropper.node().part(kInHand);
    // Under the press hint that the site tool put there first.
    addImage(inHand, {.art = art("dropper_squeezed"), .name = "Squeezed", .shown = false})
        .node()
        .setSiblingIndex(kSqueezed.index);
    // Scale 0 keeps the drop out of sight. It hangs at the same x as the fall, -54, and 53 above
    // where the fall ends.
    dropper.drop = addImage(inHand, {.art = art("drop"), .at = {-54, -77}, .name = "Drop", .scale = 0}).node();
    // The press swaps the dropper's own picture out, so another picture takes the presses.
    auto& press = addTouchArea(inHand, "DropperBulb", {0, 0}, {200, 240}).node().add<TouchEvents>();
    press.pressed.add(dropper, &G1_D_Dropper::DropperPress);
    press.released.add(dropper, &G1_D_Dropper::DropperUnpress);
    return dropper;
}

G1_D_Injection& addSyringe(const Theatre& theatre, G1_D_Stick& stick) {
    // The syringe's pivot is its tip, so the spots serve as the marks too: (-60, -120) and (60,
    // 120).
    const Vec2 lowerTip = kTibiaTop + Vec2(-60, -50);
    const Vec2 upperTip = kFemurEnd + Vec2(60, 20);
    auto& syringe = addSiteTool<G1_D_Injection>(
        theatre, {.name = "Syringe", .trayArt = art("syringe_tray"), .handArt = art("syringe_body")},
        {"InjectionCollider_lower", "InjectionCollider_upper"}, {lowerTip, upperTip}, {Vec2(-55, -140), Vec2(50, 132)},
        {lowerTip, upperTip}, {0, 190});
    Node& inHand = syringe.node().part(kInHand);
    syringe.injection_1 = addImage(inHand, {.art = art("syringe_full"), .name = "Full"});
    syringe.injection_2 = addImage(inHand, {.art = art("syringe_half"), .name = "Half"});
    syringe.injection_3 = addImage(inHand, {.art = art("syringe_empty"), .name = "Empty"});
    // The three pictures of the syringe were added after the hint and would cover it.
    syringe.pressHint->bringToFront();
    makeTouchable(inHand, {200, 300}).pressed.add(syringe, &G1_D_Injection::InjectPatient);
    // The syringe brings the stick back into play, so it needs the placed picture and the slide
    // hint that addStick made; the stick has to be built first.
    syringe.stickInPosition = stick.node().part(kInHand).part(kStickPlaced);
    syringe.stickHintRef = stick.pressHint->get<DragHintRect>();
    return syringe;
}

G1_D_Needle& addNeedle(const Theatre& theatre, Node& bandageTarget) {
    auto& needle = addCanvasTool<G1_D_Needle>(
        theatre.bar, {.name = "Needle", .trayArt = art("needle_tray"), .handArt = art("needle"), .reach = {70, 40}});
    std::vector<Vec2> points;
    points.reserve(std::size(kStitchHeights));
    // Points, boxes and rings all follow the order of kStitchHeights, and the code below pairs
    // them by index.
    for (const float height : kStitchHeights) points.emplace_back(0, height);
    Node& stitches = addStitchPoints(theatre.over, theatre.hints, needle, points,
                                     {.stitch = art("stitch"), .mark = art("stitch_mark"), .box = {110, 40}});
    const Ref<G1_D_Needle> sewing = needle;
    needle.bandage_colliders = bandageTarget;
    // The ring marks the first point still to be sewn; a sewn point's box is off.
    std::vector<Ref<Collider>> boxes;
    for (const auto& point : stitches.children()) boxes.emplace_back(point->get<Collider>());
    for (size_t index = 0; index < boxes.size(); ++index) {
        ringWhileHeld(
            theatre, {0, kStitchHeights.at(index)}, fmt::format("Stitch{}Hint", index), [sewing, boxes, index] {
                // Finds the first box still switched on. With boxes 0 and 1 sewn the result is 2,
                // so the ring at height 62 shows; with all of them sewn it is past the end, which
                // matches no ring.
                const auto next =
                    std::ranges::find_if(boxes, [](const Ref<Collider>& point) { return point && point->isEnabled(); });
                return sewing && sewing->canMove && next - boxes.begin() == static_cast<long>(index);
            });
    }
    // These positions go to the shared function, which does not convert them, so they are put in
    // screen coordinates here.
    std::vector<OpenSite> sites;
    for (size_t index = 0; index < boxes.size(); ++index)
        sites.push_back({boxes.at(index), onScreen({0, kStitchHeights.at(index)})});
    hintToNextSite(theatre.hints, needle, std::move(sites));
    return needle;
}

Node& addStain(const Theatre& theatre) {
    Node& target = theatre.over.addChild("MedicineCollider");
    // The box is offset to (81, 55), the place that addBottle's ring and hand point at; move them
    // together.
    target.add<Collider>(Vec2(170, 170), Vec2(81, 55));
    // Starts at scale 0, so there is no stain to see until the bottle has poured.
    Node& stain = addImage(target, {.art = art("stain"), .name = "medicine", .scale = 0}).node();
    // Narrow, so that every stroke across the wound leaves it and comes back.
    stain.add<Collider>(Vec2(40, 440));
    return stain;
}

G1_D_Medicine& addBottle(const Theatre& theatre) {
    auto& bottle = addBottleTool<G1_D_Medicine>(theatre.bar);
    bottle.hints = {ringAt(theatre, {81, 55}, "BottleHint")};
    hintWhileWaiting(theatre, bottle, {81, 55});
    return bottle;
}

G1_D_Cotton& addCotton(const Theatre& theatre) {
    auto& cotton = addCanvasTool<G1_D_Cotton>(
        theatre.bar, {.name = "Cotton", .trayArt = art("cotton_tray"), .handArt = art("cotton"), .reach = {90, 90}});
    // The cotton gets a rubbing hand, not a ring, because its job is to stroke across the wound,
    // around the middle at (0, 90) on screen.
    cotton.hints = {addRubHint(theatre.hints, onScreen({0, 0}), "RubHint")};
    hintWhileWaiting(theatre, cotton, {0, 0});
    return cotton;
}

G1_D_Bandage& addBandage(const Theatre& theatre, Node& targets, Node& onKnee) {
    auto& bandage = addCanvasTool<G1_D_Bandage>(
        theatre.bar, {.name = "Bandage", .trayArt = art("bandage_tray"), .handArt = art("bandage_roll")});
    // The roll parks on the top end of the cut, and the strip runs from there to past its bottom end, so that the roll
    // rides on the strip's end as it unrolls and the wrap covers every stitch.
    constexpr float kStripTop = 240;
    const Vec2 spot{0, kStripTop};
    // The target's origin is (0 - 20, 240 - 150) = (-20, 90). The pictures under it subtract that
    // origin, so that they can be placed in close-up coordinates.
    Collider& target = addSite(targets, "BandageCollider", spot, {20, 150}, {160, 160});
    Node& strip =
        addImage(target.node(),
                 {.art = art("bandage_strip"), .at = Vec2(0, kStripTop) - target.node().position, .name = "Strip"})
            .node();
    // Full width but no length: the strip is unrolled by raising its vertical scale to 1.
    strip.scale = {1, 0};
    // A heart sticker holds the bandage down once it is all unrolled.
    constexpr float kStripLength = 466;
    auto& done = theatre.hints.addChild("BandageDone").add<WaitingHint>();
    // The sticker sits halfway along the strip, at y = 240 - 233 = 7 in the close-up, which is
    // (20, -83) from the target.
    done.hint = addImage(target.node(), {.art = art("bandage_sticker"),
                                         .at = Vec2(0, kStripTop - kStripLength / 2) - target.node().position,
                                         .name = "Sticker",
                                         .shown = false})
                    .node();
    const Ref<Node> unrolled = strip;
    // WaitingHint serves here to reveal the sticker. The test stops just short of 1, so that a
    // rounding error at the end of the unrolling does not keep it hidden.
    done.waiting = [unrolled] { return unrolled && unrolled->scale.y >= 0.999F; };
    bandage.bandage_onChar = onKnee;
    bandage.hints = {ringAt(theatre, spot, "BandageHint")};
    hintWhileWaiting(theatre, bandage, spot);
    return bandage;
}

} // namespace

// The order matters: the layers come first, then the views and the tray, then the pictures of the
// wound, and the tools last, as they refer to all of these.
void buildKnee(Node& root) {
    const CanvasRoom room = addCanvasRoom(root, kZoomAt, {0, 0});
    auto& tray = root.addChild("Operation").add<ToolsManager_knee>();
    auto& views = root.addChild("Views").add<KneeSurgery_Manager>();
    tray.nextGameplayPref = Kelvora::MyConstants::KNEE_PLAYED;
    fitOutViews(views, room);
    // The well-done panel covers the patient as soon as the view is back on them, so it shows the bandaged knee.
    fitOutTray(tray, {root, room.hud, room.trays, art("well_done_knee")});

    Node& patientView = room.patient;
    Node& smile = addPatientView(patientView, views);
    Node& skin = room.closeUp.addChild("Skin");
    addImage(skin, {.art = art("leg")});
    Image& wound = addImage(room.closeUp, {.art = art("wound"), .name = "OpenWound"});
    Image& rim = addImage(room.closeUp, {.art = art("wound_rim"), .name = "WoundRim"});
    // Closed like the wound, so that no rim shows around an opening that is not there yet.
    rim.node().scale = {0, 1};
    Node& over = room.closeUp.addChild("OverWound");
    Node& hints = room.hints;
    // Dereferences the bar that fitOutTray has just set, so it must come after that call.
    const Theatre theatre{tray, views, *tray.tray, skin, wound, rim, over, room.handTray, hints};

    const Bones bones = addInside(wound);
    // Added after the bones and before the tissue, so the tissue covers the cap and the cap covers
    // the joint.
    Node& kneeCap = addImage(wound.node(), {.art = art("knee_cap"), .at = kKneeCap, .name = "KneeCap"}).node();
    Node& tissue = addImage(wound.node(), {.art = art("tissue"), .name = "Tissue"}).node();
    // Hidden at first and shared: the needle holds the group as bandage_colliders, and the
    // bandage's target, strip and sticker live in it.
    Node& bandageTargets = addHidden(over, "BandageTargets");
    // In the patient's view, not the close-up, and over the knee's picture at the same place. The
    // bandage tool gets it as bandage_onChar.
    Node& onKnee = patientView.addChild("KneeBandage", kKneeOnTable);
    addImage(onKnee, {.art = art("bandage_on_knee")});
    onKnee.hide();
    // The patient smiles from the moment the knee is bandaged.
    auto& happy = hints.addChild("Smiles").add<WaitingHint>();
    happy.hint = smile;
    const Ref<Node> bandaged = onKnee;
    // Reuses WaitingHint to tie the smile to the bandage on the knee, so the bandage tool need not
    // know about the face.
    happy.waiting = [bandaged] { return bandaged && bandaged->isShown(); };

    // The stick and the saw are built ahead of the list: the syringe needs the stick, and the saw
    // has two entries that must be one tool.
    G1_D_Stick& stick = addStick(theatre, tissue);
    G1_D_Grinder& saw = addSaw(theatre, bones);
    // The steps in order, 14 entries for 13 tools. The saw comes before each implant and tells its
    // turns apart by isLowerCollided. A braced list is evaluated from left to right, so the tools
    // also enter the bar, and their targets the layers, in this order.
    tray.tools = {
        addScalpel(theatre).node(),
        addRetractor(theatre).node(),
        stick.node(),
        addTweezer(theatre, kneeCap).node(),
        saw.node(),
        addImplant<G1_D_LowerClip>(theatre, "LowerImplant", "implant_lower", kTibiaTop + Vec2(0, 12), {0, 119}).node(),
        saw.node(),
        addImplant<G1_D_UpperClip>(theatre, "UpperImplant", "implant_upper", kFemurEnd - Vec2(0, 32), {0, -142}).node(),
        addDropper(theatre).node(),
        addSyringe(theatre, stick).node(),
        addNeedle(theatre, bandageTargets).node(),
        addBottle(theatre).node(),
        addCotton(theatre).node(),
        addBandage(theatre, bandageTargets, onKnee).node(),
    };
    // The cotton's target is the stain that the bottle leaves.
    addStain(theatre);
    // The bandage wraps over the stitches and the stain, and the roll with it.
    bandageTargets.bringToFront();
}

} // namespace scenes
