/*
 * Builds the throat operation under a root node: a patient who changes into a gown, and a close-up
 * of the mouth with five tools. The targets are made first and passed on in a Mouth, through which
 * the tool builders aim their hints and set how many targets a step has to count. What the torch
 * reveals hangs under one node that starts hidden, so the torch's own target lies outside it.
 */
#include "game/shell/state/MyConstants.h"
#include "game/surgery/clinic/bloodcount/BloodTools.h"
#include "game/surgery/clinic/eye/EyeTools.h"
#include "game/surgery/clinic/throat/ThroatTools.h"
#include "game/surgery/frame/Swabs.h"
#include "scenes/pieces/Hints.h"
#include "scenes/surgery/OperationRoom.h"
#include "scenes/surgery/SurgeryScenes.h"

namespace scenes {
namespace {

using namespace game::Kelvora;

// The same cast number as the Throat entry in the hub's kCases; change both together, or the card
// shows a different patient from the one treated here.
constexpr int kRavi = 7;
constexpr Vec2 kMouth{0, 0.2F};
constexpr float kPatientScale = 1.5F;
/// In the close-up: the middle of the open mouth. Everything the torch finds lies around it.
constexpr Vec2 kMouthAt{0, 0.7F};
// Relative to kMouthAt, like the other spots here: (0, 0.3) lands at (0, 1) in the close-up.
constexpr Vec2 kTorchSpot{0, 0.3F};
/// The sore patches at the back, which the drops soothe.
constexpr std::array<Vec2, 2> kSores{{{-0.7F, 1}, {0.7F, 1}}};
/// The swollen tonsils, which the syringe brings down; the one named "1" is on the right.
constexpr Vec2 kRightTonsil{1.2F, 0.2F};
constexpr Vec2 kLeftTonsil{-1.2F, 0.2F};
/// The germs that the cotton bud wipes away, in canvas units, and the coating on the tongue.
/// The third sits in the dark of the throat, under the uvula.
constexpr std::array<Vec2, 3> kGerms{{{-96, -45}, {96, -51}, {0, -12}}};
// Canvas units, like kGerms. The outer germs are 96 from the middle one across, so boxes 70 wide
// leave a gap of 26.
constexpr float kGermBox = 70;
constexpr std::array<Vec2, 2> kCoating{{{-0.55F, -1.55F}, {0.55F, -1.65F}}};
/// In the syringe picture: its soft tip, and the middle of its barrel, where it takes the tap.
constexpr Vec2 kNeedleTip{-1.2F, 1.95F};
constexpr Vec2 kBarrel{-0.29F, 0.47F};

const Sheet art{"surgery/throat/"};

/// A tool dragged to each of `targets` in turn, with the way to the next one shown.
template <class Step, class Drag = MoveTool>
Step& addStepTool(OperationRoom& room, const SpriteToolLook& look, const std::vector<Collider*>& targets) {
    // The drag and the step script share one node, so a caller can reach the drag through the
    // returned step, as addSwabs does.
    auto& drag = addDraggedTool<Drag>(room, look);
    // Each hint after the first is given the target before it, so the order of `targets` is the
    // order of the hints.
    for (std::size_t i = 0; i < targets.size(); ++i)
        addToolHint(room, drag.node(), *targets.at(i), i == 0 ? nullptr : targets.at(i - 1));
    return drag.node().template add<Step>();
}

// The germs and the coating carry the same tag, so the tag alone doesn't tell them apart.
Collider& addTagged(Node& parent, std::string name, Vec2 at, Vec2 size, const char* tag) {
    Collider& target = addSpriteTarget(parent, std::move(name), at, size);
    target.node().tag = tag;
    return target;
}

void addRing(Node& target) {
    addSprite(target, {.art = "ui/hud/ring", .name = "Ring", .scale = 0.7F, .order = kHintOrder - 1});
}

/// A tap hint that rides on a tool's picture, wherever the tool is parked.
struct Mouth {
    // The scene's nodes own all that is referred to here; the struct only carries it from addMouth
    // to the tool builders.
    Collider& torch;
    /// What the torch lights up, hidden until then.
    Node& lit;
    std::vector<Collider*> sores;
    Collider& rightTonsil;
    Collider& leftTonsil;
    std::vector<Collider*> germs;
    std::vector<Collider*> coating;
};

// Stacks the close-up by order: lit throat at +1, sores and coating at +2, tonsils at +3, germs at
// +4 and lips at +8.
Mouth addMouth(OperationRoom& room) {
    art.add(room.zoom, "closeup", {0, 0}, kPatientOrder);
    Node& mouth = room.zoom.addChild("Mouth", kMouthAt);
    Collider& torch = addSpriteTarget(mouth, "TorchCollider", kTorchSpot, {1.2F, 1.2F});
    torch.node().addChild("Hint");
    Node& lit = mouth.addChild("Lit");
    lit.hide();
    art.add(lit, "throat_lit", {0, 0}, kPatientOrder + 1);
    // A child of the mouth, not of `lit`, so the lips show before the torch is used and cover the
    // edges of what it reveals.
    art.add(mouth, "lips", {0, 0}, kPatientOrder + 8);

    std::vector<Collider*> sores;
    for (std::size_t i = 0; i < kSores.size(); ++i) {
        Collider& sore = addTagged(lit, fmt::format("Sore{}", i), kSores.at(i), {0.8F, 0.8F}, "DropperColliderTag");
        art.add(sore.node(), "sore", {0, 0}, kPatientOrder + 2, "Soreness");
        addRing(sore.node());
        sores.push_back(&sore);
    }
    // The return type is spelled out because a deduced one would drop the reference and return a
    // Collider by value.
    const auto addTonsil = [&](std::string name, Vec2 at) -> Collider& {
        Collider& tonsil = addTagged(lit, std::move(name), at, {0.9F, 1}, "InjectionColliderTag");
        art.add(tonsil.node(), "tonsil_swollen", {0, 0}, kPatientOrder + 3, "Swelling");
        addRing(tonsil.node());
        return tonsil;
    };
    Collider& right = addTonsil("1", kRightTonsil);
    Collider& left = addTonsil("2", kLeftTonsil);

    std::vector<Collider*> germs;
    // Germs are canvas images set among sprites, hence their different units. The callback fills
    // `germs` by reference, so it must run before this call returns.
    addAmongSprites(lit, "Germs", {0, 0}, kPatientOrder + 4, [&](Node& inside) {
        for (std::size_t i = 0; i < kGerms.size(); ++i) {
            Image& germ = addImage(inside, {.art = art("germ"), .at = kGerms.at(i), .name = fmt::format("Germ{}", i)});
            germ.node().tag = "CottonColliderTag";
            germ.node().addChild("Hint");
            germs.push_back(&germ.node().add<Collider>(Vec2{kGermBox, kGermBox}));
        }
    });
    std::vector<Collider*> coating;
    for (std::size_t i = 0; i < kCoating.size(); ++i) {
        Collider& spot = addTagged(lit, fmt::format("Coating{}", i), kCoating.at(i), {0.7F, 0.5F}, "CottonColliderTag");
        spot.node().add<Sprite>(art("coating")).order = kPatientOrder + 2;
        spot.node().addChild("Hint");
        coating.push_back(&spot);
    }
    // Several members have the same type, so a swapped pair, such as the two tonsils, would still
    // compile.
    return {torch, lit, sores, right, left, germs, coating};
}

void addTorch(OperationRoom& room, Mouth& mouth) {
    auto& lamp = addStepTool<Eye_Torch>(room, {.name = "Torch", .trayArt = art("torch_tray"), .hitSize = {0.7F, 0.7F}},
                                        {&mouth.torch});
    // No handArt is given above, because the picture in the hand is this pair, off and on, at the
    // same place and order; the lit one starts disabled.
    Node& beam = lamp.node().part(kInHand);
    lamp.torch_off = art.add(beam, "torch_off", {0, 0}, kToolOrder + 20);
    lamp.torch_on = art.add(beam, "torch_on", {0, 0}, kToolOrder + 20);
    lamp.torch_on->disable();
    lamp.colliders = mouth.lit;
}

void addDropper(OperationRoom& room, Mouth& mouth) {
    auto& drops = addDropperTool<Blood_DropperClick>(room, art);
    // This step script sits one level below the tool's node, where the Dropper is; the tray hints
    // need the tool itself.
    Node& tool = *drops.node().parent();
    drops.total_collisions = static_cast<int>(mouth.sores.size());
    // On the throat dropper's squat bulb, which sits round the point it hangs from.
    Node& squeeze = addRidingTapHint(drops.node(), {0.05F, 0.1F}, "DropperTapHint");
    // Both scripts get the same hint node, so either one showing or hiding it affects the other.
    drops.pressHint = squeeze;
    tool.get<Dropper>().pressHint = squeeze;
    for (std::size_t i = 0; i < mouth.sores.size(); ++i)
        addToolHint(room, tool, *mouth.sores.at(i), i == 0 ? nullptr : mouth.sores.at(i - 1));
}

void addSyringe(OperationRoom& room, Mouth& mouth) {
    Node& tool = addSpriteTool(
        room, {.name = "Syringe", .trayArt = art("syringe_tray"), .hitSize = {0.9F, 0.9F}, .hitAt = kBarrel});
    auto& syringe = tool.add<Thorat_Injection>();
    syringe.returnPosition = kRestingSpot;
    syringe.spentTrayPicture = art("syringe_empty_tray");
    Node& picture = tool.part(kInHand);
    // A child of the picture, so it moves with the syringe. Its box spans y 1.775 to 2.125 and the
    // grab box round the barrel 0.02 to 0.92, so the two don't overlap.
    picture.addChild("Needle", kNeedleTip).add<Collider>(Vec2{0.35F, 0.35F});
    auto& click = picture.add<Thorat_InjectionClick>();
    // Three fill levels at one place and order, so only one should show at a time.
    click.injection_1 = art.add(picture, "syringe_full", {0, 0}, kToolOrder + 20);
    click.injection_2 = art.add(picture, "syringe_half", {0, 0}, kToolOrder + 20);
    click.injection_3 = art.add(picture, "syringe_empty", {0, 0}, kToolOrder + 20);
    syringe.pressHint = addRidingTapHint(picture, kBarrel, "SyringeTapHint");
    addToolHint(room, tool, mouth.rightTonsil);
    // Naming the right tonsil as the one before puts this hint second.
    addToolHint(room, tool, mouth.leftTonsil, &mouth.rightTonsil);
}

void addSwabs(OperationRoom& room, Mouth& mouth) {
    auto& bud = addStepTool<Cotton_2, MoveTool_2>(
        room, {.name = "Swab", .trayArt = art("swab_tray"), .handArt = art("swab"), .hitSize = {0.4F, 0.4F}},
        mouth.germs);
    // Taken from the list, here 3, so adding a germ to kGerms keeps the count right.
    bud.total_collisions = static_cast<int>(mouth.germs.size());
    auto& medicine = addStepTool<Cotton>(room,
                                         {.name = "MedicineSwab",
                                          .trayArt = art("medicine_swab_tray"),
                                          .handArt = art("medicine_swab"),
                                          .hitSize = {0.4F, 0.4F}},
                                         mouth.coating);
    medicine.total_collisions = static_cast<int>(mouth.coating.size());
    // Finds the drag by its type, which works because this swab uses the default MoveTool; the
    // other one has MoveTool_2. A tool added after this one has to take over the flag.
    medicine.node().get<MoveTool>().isLastTool = true;
}

} // namespace

void buildThroat(Node& root) {
    OperationRoom room =
        addOperationRoom(root, {.patient = HubPatient::Throat, .playedFlag = Kelvora::MyConstants::throat_PLAYED});
    // Both outfits use the same cast number, mouth position, scale and seat, so the patient stays
    // in place when the gown goes on.
    const SeatedPatient dressed = addDressedPatient(room.character, kRavi, kMouth, kPatientScale, Seat::Chair);
    const SeatedPatient ravi = addGownedPatient(room.character, kRavi, "brown", kMouth, kPatientScale, Seat::Chair);
    addChangeIntoGown(room, dressed, ravi, kMouth + Vec2(0.4F, -1), true);
    // Has to come before the tools, which keep references to its targets.
    Mouth mouth = addMouth(room);
    addTorch(room, mouth);
    addDropper(room, mouth);
    addSyringe(room, mouth);
    addSwabs(room, mouth);
}

} // namespace scenes
