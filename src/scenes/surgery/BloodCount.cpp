/*
 * Builds the node tree of the blood count operation and wires its tool scripts to the targets they
 * work on. The patient and the tappable hand go into the room's character view, the arm into the
 * first close-up and the vessel into the second. The targets are built before the tools, because
 * the tool builders take references to their colliders from Arm and Inside. The tools follow in
 * working order: scalpel, forceps, dropper, tweezer, cotton and syringe in the close-ups, then the
 * machine back on the whole patient.
 */
#include "game/shell/state/MyConstants.h"
#include "game/surgery/clinic/bloodcount/BloodTools.h"
#include "game/surgery/clinic/stomach/StomachClosing.h"
#include "game/surgery/frame/Dropper.h"
#include "game/surgery/frame/Forceps.h"
#include "game/surgery/frame/Swabs.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/surgery/OperationRoom.h"
#include "scenes/surgery/SurgeryScenes.h"
#include "scenes/surgery/clinic/ClinicPieces.h"

namespace scenes {
namespace {

using namespace game::Kelvora;

constexpr int kAmara = 6;
/// Amara sits in the padded chair with her hands on her knees, the hair clear of the hud's buttons above.
constexpr Vec2 kMouth{0, 0.95F};
constexpr float kPatientScale = 1;
/// Her right hand, which the first tap takes into the close-up, and the upper arm that the machine's clip holds.
constexpr Vec2 kHand{1.34F, -1.27F};
constexpr Vec2 kClipSpot{1.09F, -0.21F};
/// What the count found shows beside the shoulder, clear of the well-done panel that follows.
constexpr Vec2 kResultAt{2.05F, 0.57F};
/// In the close-up of the arm: where the cut begins, and how far the blade travels down it.
constexpr Vec2 kCutTop{0, 1.6F};
constexpr float kCutTravel = 2.8F;
constexpr float kHolderX = 0.25F;
constexpr float kHolderY = 0.2F;
/// Inside: the drops' targets, the clots, the dirt and the vein. The drops' targets lie just above the vein, low
/// enough that the dropper hanging over the right one keeps its bulb clear of the timer's plate.
constexpr std::array<Vec2, 2> kDrips{{{-1.2F, 1.25F}, {1.2F, 1.25F}}};
constexpr Vec2 kClot1{-1, -0.2F};
constexpr Vec2 kClot2{0.9F, -0.3F};
constexpr std::array<Vec2, 2> kDirt{{{-0.7F, -2}, {0.7F, -2}}};
constexpr Vec2 kVein{0, -0.1F};
// Added to kVein, so the thinner run of blood starts at (0.25, -0.6).
constexpr Vec2 kBloodRunFromVein{0.25F, -0.5F};
/// The dish comes in above the tray's bar.
constexpr Vec2 kHandTrayIn{0, -2.45F};
/// The dropper's bulb, where the hand squeezes it, from its pivot.
constexpr Vec2 kSqueezeAt{0.1F, 0.3F};
constexpr float kDirtGlow = 0.8F;
constexpr float kVeinGlow = 1.2F;
constexpr float kClipGlow = 0.9F;
/// The parked blade, from the cut's top, and the middle of its press box there.
constexpr Vec2 kBladeGrip = Vec2{-0.33F, -1.55F} + Vec2{0.1F, 0.8F};
/// A slide turned this way runs down.
constexpr float kDownwards = 90;

const Sheet art{"surgery/blood/"};
const Sheet stomachArt{"surgery/stomach/"};

// Targets of one kind share a tag and differ only in name: Drip0 and Drip1 both carry
// DropperColliderTag.
Collider& addTagged(Node& parent, std::string name, Vec2 at, Vec2 size, const char* tag) {
    Collider& target = addSpriteTarget(parent, std::move(name), at, size);
    target.node().tag = tag;
    return target;
}

// Puts the step script on the same node as the drag, so a caller can go from the returned step to
// the tool's other parts, such as step.node().part(kInHand). Fields of the step are left for the
// caller to fill.
template <class Step>
Step& addStepTool(OperationRoom& room, const SpriteToolLook& look, Collider& target) {
    auto& drag = addDraggedTool(room, look);
    addToolHint(room, drag.node(), target);
    return drag.node().add<Step>();
}

// The hint is a child of the hand and is shown at once, since no tool is out yet for it to wait
// on.
void addHand(OperationRoom& room) {
    Node& hand = room.character.addChild("Hand", kHand);
    hand.add<Collider>(Vec2{1.2F, 1.2F});
    hand.add<Blood_TapHand>();
    addAmongSprites(hand, "TapHint", {0, 0}, kHintOrder, [](Node& inside) { addTapHint(inside, {0, 0}).show(); });
}

// Holds references only: the nodes belong to the tree under room.zoom and outlive this struct.
struct Arm {
    Node& cut;
    Collider& knife;
    Node& right;
    Node& left;
    Collider& forcepRight;
    Collider& forcepLeft;
};

Arm addArm(OperationRoom& room) {
    art.add(room.zoom, "arm", {0, 0}, kPatientOrder);
    Node& cut = art.add(room.zoom, "long_cut", kCutTop, kPatientOrder + 2, "Cut").node();
    // With no height the cut can't be seen until its scale is changed. DragKnife and the forceps'
    // grip both receive this same node as their cut.
    cut.scale = {0.25F, 0};
    Collider& knife = addSpriteTarget(room.zoom, "KnifeCollider", kCutTop, {0.9F, 0.9F});
    knife.node().addChild("Spot");
    knife.node().addChild("Ring");
    // One order below the cut, so the cut covers the mark as it opens.
    art.add(knife.node(), "long_mark", {0, 0}, kPatientOrder + 1, "Mark");
    // The forceps' targets are children of these holders, so a holder that moves takes its target
    // with it.
    Node& right = room.zoom.addChild("RightHolder", {kHolderX, kHolderY});
    Node& left = room.zoom.addChild("LeftHolder", {-kHolderX, kHolderY});
    Collider& forcepRight = addSpriteTarget(right, "ForcepColl_right", {0, 0}, {1.5F, 1.4F});
    forcepRight.node().addPart(kTargetHint);
    Collider& forcepLeft = addSpriteTarget(left, "ForcepColl_left", {0, 0}, {1.5F, 1.4F});
    forcepLeft.node().addPart(kTargetHint);
    return {cut, knife, right, left, forcepRight, forcepLeft};
}

void addScalpel(OperationRoom& room, Arm& arm) {
    auto& knife = addStepTool<Blood_Knife>(room,
                                           {.name = "Scalpel",
                                            .trayArt = art("scalpel_tray"),
                                            .handArt = art("scalpel"),
                                            .hitSize = {0.9F, 1.8F},
                                            .hitAt = {0.1F, 0.8F}},
                                           arm.knife);
    // DragKnife goes on the part held in the hand, while Blood_Knife sits on the tool itself.
    auto& blade = knife.node().part(kInHand).add<DragKnife>();
    blade.cut = arm.cut;
    // The hint starts from where the blade is gripped, not from the cut: (0, 1.6) plus (-0.23,
    // -0.75) gives (-0.23, 0.85).
    blade.hintChild = addSpriteDragHint(room.zoom, kCutTop + kBladeGrip, kCutTravel, kDownwards, "CutHint").node();
}

void addForceps(OperationRoom& room, Arm& arm) {
    // The grip's fields are named for a top and a bottom, but here the halves hold the sides: top
    // is the right holder, bottom the left. The setup function captures arm by reference, so it
    // may only run while buildBloodCount's local is alive.
    addForcepsTool<ForcepCollision_Blood>(room, clampLook(), arm.forcepRight, arm.forcepLeft, [&arm](auto& grip) {
        grip.f_top = arm.right;
        grip.f_bottom = arm.left;
        grip.cut = arm.cut;
    });
}

// Both lists keep the order of their position tables. The tools point their tray hints at the
// front and the back entry, so neither list may be empty.
struct Inside {
    std::vector<Collider*> drips;
    Collider& clot;
    Collider& otherClot;
    Collider& vein;
    std::vector<Collider*> dirt;
};

Inside addInside(OperationRoom& room) {
    art.add(room.zoom2, "vessel", {0, 0}, kPatientOrder);
    std::vector<Collider*> drips;
    for (std::size_t i = 0; i < kDrips.size(); ++i) {
        Collider& drip =
            addTagged(room.zoom2, fmt::format("Drip{}", i), kDrips.at(i), {0.8F, 0.8F}, "DropperColliderTag");
        art.add(drip.node(), "spot", {0, 0}, kPatientOrder + 2, "Spot");
        // The dot stands 0.6 above the spot, one order in front of it.
        addDotHint(drip.node(), {0, 0.6F}, kPatientOrder + 3);
        drips.push_back(&drip);
    }
    Collider& clot = addTagged(room.zoom2, "purple1", kClot1, {0.8F, 0.8F}, "TweezerCollideTag");
    clot.node().add<Sprite>(art("clot")).order = kPatientOrder + 3;
    addGlowHint(clot.node());
    Collider& other = addTagged(room.zoom2, "purple2", kClot2, {0.8F, 0.8F}, "TweezerCollideTag");
    other.node().add<Sprite>(art("clot_small")).order = kPatientOrder + 3;
    addGlowHint(other.node());
    std::vector<Collider*> dirt;
    for (std::size_t i = 0; i < kDirt.size(); ++i) {
        Collider& spot =
            addTagged(room.zoom2, fmt::format("Dirt{}", i), kDirt.at(i), {0.5F, 0.5F}, "CottonColliderTag");
        spot.node().add<Sprite>(clinicArt("dirt")).order = kPatientOrder + 2;
        addGlowHint(spot.node(), kDirtGlow);
        dirt.push_back(&spot);
    }
    Collider& vein = addSpriteTarget(room.zoom2, "InjectionCollider", kVein, {0.8F, 0.8F});
    addGlowHint(vein.node(), kVeinGlow);
    // The values follow the struct's field order, not the order of building. The two clots and the
    // vein have the same type, so swapping them would still compile and send the tools to the
    // wrong targets.
    return {drips, clot, other, vein, dirt};
}

void addDropper(OperationRoom& room, Inside& inside) {
    auto& drops = addDropperTool<Blood_DropperClick>(room);
    // The script that addDropperTool returns sits on a child of the tool, so the tool itself, with
    // its Dropper, is one step up.
    Node& tool = *drops.node().parent();
    // Taken from the list, here 2, so that adding a position to kDrips also raises the number of
    // drops needed.
    drops.total_collisions = static_cast<int>(inside.drips.size());
    // Once it hangs over a spot, a hand squeezes its bulb.
    Node& squeeze = addRidingTapHint(drops.node(), kSqueezeAt, "DropperTapHint");
    drops.pressHint = squeeze;
    tool.get<Dropper>().pressHint = squeeze;
    addToolHint(room, tool, *inside.drips.front());
    // This hint waits until the first drip's collider is disabled. The range given to addHeldMarks
    // below leaves out the first and last drip: with two drips it is empty, with three it would
    // hold the middle one. There must be at least two, or the range would run backwards.
    addToolHint(room, tool, *inside.drips.back(), inside.drips.front());
    // The first and the last are ringed by their ways from the tray.
    addHeldMarks(tool.get<Dropper>().hints, {inside.drips.begin() + 1, inside.drips.end() - 1});
}

void addTweezer(OperationRoom& room, Inside& inside) {
    auto& tweezer =
        addStepTool<Stomach_Tweezer>(room, {.name = "Tweezer", .trayArt = art("tweezer_tray")}, inside.clot);
    // The look names no hand art, so the part in the hand is a bare node and this sprite is its
    // picture.
    Sprite& open = art.add(tweezer.node().part(kInHand), "tweezer", {0, 0}, kToolOrder + 20, "TweezerOpen");
    tweezer.tweezer_open = open;
    // One held clot for each clot in the vessel. Both hang from the open tweezer, so they move
    // with it, and both start hidden.
    for (const char* name : {"tweezer_purple1", "tweezer_purple2"}) {
        Node& held = art.add(open.node(), "tweezer_clot", {0, 0}, kToolOrder + 20, name).node();
        held.add<Collider>(Vec2{0.8F, 0.8F});
        held.hide();
    }
    addHandTray(room, room.zoom2, tweezer.node(),
                {.lying = {art("clot"), art("clot_small")},
                 .things = {&inside.clot, &inside.otherClot},
                 .trayAt = kHandTrayIn});
    // Only the second clot is listed, as addStepTool has already ringed the first through
    // addToolHint.
    addHeldMarks(tweezer.node().get<MoveTool>().hints, {&inside.otherClot});
}

void addCotton(OperationRoom& room, Inside& inside) {
    auto& cotton = addStepTool<Cotton>(room,
                                       {.name = "Cotton",
                                        .trayArt = stomachArt("cotton_tray"),
                                        .handArt = stomachArt("cotton"),
                                        .hitSize = {0.4F, 0.4F}},
                                       *inside.dirt.front());
    cotton.total_collisions = static_cast<int>(inside.dirt.size());
    // The way to the last spot shows only after the first spot's collider is disabled, as with the
    // dropper.
    addToolHint(room, cotton.node(), *inside.dirt.back(), inside.dirt.front());
    for (Collider* spot : inside.dirt) addGlowTurn(room, cotton.node(), spot->node().part(kTargetHint), *spot);
    addRubHints(cotton.node().get<MoveTool>(), inside.dirt);
}

void addSyringe(OperationRoom& room, Inside& inside) {
    auto& syringe = addStepTool<Blood_Injection>(
        room, {.name = "Syringe", .trayArt = art("syringe_tray"), .hitAt = {-0.5F, 1}}, inside.vein);
    Node& barrel = syringe.node().part(kInHand);
    // The pictures run from empty to full, because this syringe fills as it works. All three lie
    // at the same place and order in the barrel.
    syringe.inj1 = art.add(barrel, "syringe_empty", {0, 0}, kToolOrder + 20);
    syringe.inj2 = art.add(barrel, "syringe_half", {0, 0}, kToolOrder + 20);
    syringe.inj3 = art.add(barrel, "syringe_full", {0, 0}, kToolOrder + 20);
    ParticleStyle drops = risingBubbles();
    drops.pictures = {art("blood_drop")};
    drops.rate = 6;
    Particles& blood = addSpriteEffect(room.zoom2, "BloodFlow", drops);
    // addSpriteEffect puts an effect at its parent's origin, so the place is set afterwards.
    blood.node().position = kVein;
    syringe.blood1 = blood;
    // A thinner run between the vein and the needle's tip, where the syringe parks.
    drops.rate = 3;
    // The style is passed by value, so lowering the rate to 3 leaves the first effect at 6.
    Particles& run = addSpriteEffect(room.zoom2, "BloodRun", drops);
    run.node().position = kVein + kBloodRunFromVein;
    syringe.blood2 = run;
    addGlowTurn(room, syringe.node(), inside.vein.node().part(kTargetHint), inside.vein);
}

// Needs neither Arm nor Inside, since its target is on the patient in the character view.
void addMachine(OperationRoom& room) {
    Collider& clip = addSpriteTarget(room.character, "MachineCollider", kClipSpot, {0.9F, 0.9F});
    Node& glow = addGlowHint(clip.node(), kClipGlow, kPatientOrder + 4);
    Sprite& blood = art.add(room.character, "blood_result", kResultAt, kPatientOrder + 5, "blood");
    blood.disable();
    auto& machine = addStepTool<Blood_Machine>(
        room, {.name = "Machine", .trayArt = art("machine_tray"), .handArt = art("machine"), .hitAt = {0, 1.53F}},
        clip);
    Node& screen = machine.node().part(kInHand).addChild("Screen", {0, 0.36F});
    // Brings canvas units down to world units, so the text's size of 64 comes out as 64 /
    // kCanvasPerWorldUnit in the world.
    screen.setScale(1 / kCanvasPerWorldUnit);
    Text& count = addText(screen, {.text = "", .size = 64, .colour = rgb(0x8ff0a4), .name = "Count"});
    // One above the kToolOrder + 20 that addSpriteTool gives to hand art, so the number lies on
    // the machine's picture.
    count.order = kToolOrder + 21;
    machine.count_text = count;
    // Set on the final tool of the operation; a tool added after the machine would have to take
    // the flag over.
    machine.node().get<MoveTool>().isLastTool = true;
    addGlowTurn(room, machine.node(), glow, clip);
}

} // namespace

void buildBloodCount(Node& root) {
    OperationRoom room =
        addOperationRoom(root, {.patient = HubPatient::BloodCount, .playedFlag = Kelvora::MyConstants::BLOOD_PLAYED});
    addGownedPatient(room.character, kAmara, "deep", kMouth, kPatientScale, Seat::Chair);
    addHand(room);
    Arm arm = addArm(room);
    Inside inside = addInside(room);
    addScalpel(room, arm);
    addForceps(room, arm);
    addDropper(room, inside);
    addTweezer(room, inside);
    addCotton(room, inside);
    addSyringe(room, inside);
    addMachine(room);
}

} // namespace scenes
