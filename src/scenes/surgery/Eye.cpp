#include "game/shell/state/MyConstants.h"
#include "game/surgery/clinic/eye/EyeHandTools.h"
#include "game/surgery/clinic/eye/EyeTools.h"
#include "game/surgery/frame/Dropper.h"
#include "game/surgery/frame/Forceps.h"
#include "scenes/surgery/OperationRoom.h"
#include "scenes/surgery/SurgeryScenes.h"

namespace scenes {
namespace {

using namespace game::Kelvora;

constexpr int kMei = 3;
/// The patient's mouth, and the sore eye that all the tools of the character view work on.
constexpr Vec2 kMouth{0, 0.2F};
constexpr float kPatientScale = 1.5F;
constexpr Vec2 kSoreEye{0.62F, 1.12F};
/// In the close-up: the eye's middle, and what the opened eye shows on its white, either side of the iris. The boil
/// is near enough the middle for the syringe parked on it to stay whole on the narrowest screen.
constexpr Vec2 kCloseEye{0, 0.5F};
constexpr Vec2 kFlakeAt{-1.37F, 0.47F};
constexpr Vec2 kBoilAt{1.21F, -0.47F};
/// The lids, and the forceps that hold them, are drawn at this scale, so that the lids held open frame the eye and
/// the upper lifter stays below the banner. Where the lids' lashes lie on the eye, in their own units.
constexpr float kLidScale = 0.65F;
constexpr float kLidGap = 0.55F;
/// A lifter's ring, and the place its hand shows, lie on the lid's skin just off the lashes, in the lid's units, so
/// that the lifter is seen to go to the lid and not to the eye between them. The lifter still parks on the lashes.
constexpr float kGripOffLashes = 0.6F;

const Sheet art{"surgery/eye/"};

struct CloseUp {
    Node& eye;
    Node& lidTop;
    Node& lidBottom;
    Sprite& tired;
    Sprite& open;
    std::vector<Ref<Node>> problems;
    Collider& forcepTop;
    Collider& forcepBottom;
    Collider& flake;
    Node& flakeOnEye;
    Node& flakeHeld;
    Collider& boil;
    Sprite& pearl;
};

Node& addPopping(Node& parent, std::string name, Vec2 at) {
    Node& node = parent.addChild(std::move(name), at);
    node.setScale(0);
    return node;
}

CloseUp addCloseUp(OperationRoom& room) {
    art.add(room.zoom, "closeup", {0, 0}, kPatientOrder);
    Node& eye = room.zoom.addChild("Eye", kCloseEye);
    Sprite& tired = art.add(eye, "eye_tired", {0, 0}, kPatientOrder + 1);
    Sprite& open = art.add(eye, "eye_open", {0, 0}, kPatientOrder + 1);
    open.colour.a = 0;
    open.node().scale = {1, 0.7F};
    Sprite& redness = art.add(eye, "redness", {0, 0}, kPatientOrder + 2);
    redness.colour.a = 0;

    Node& flakeGroup = addPopping(eye, "Flake", kFlakeAt);
    Sprite& flakeOnEye = art.add(flakeGroup, "flake", {0, 0}, kPatientOrder + 3, "tissue1");
    Collider& flake = addSpriteTarget(flakeGroup, "TweezerCollider", {0, 0}, {0.8F, 0.8F});
    flake.node().addChild("Spot");
    art.add(flake.node(), "sore", {0, 0}, kPatientOrder + 2, "SoreUnderFlake");
    Sprite& flakeHeld = art.add(flake.node(), "flake", {0, 0}, kPatientOrder + 3, "tissue2");
    flakeHeld.node().hide();

    Node& boilGroup = addPopping(eye, "Boil", kBoilAt);
    Collider& boil = addSpriteTarget(boilGroup, "BoilParent", {0, 0}, {0.8F, 0.8F});
    Node& bump = art.add(boil.node(), "boil", {0, 0}, kPatientOrder + 3).node();
    Node& speck = addPopping(bump, "Speck", {0.35F, 0.55F});
    art.add(speck, "speck", {0, 0}, kPatientOrder + 3);
    Node& sore = addPopping(bump, "Sore", {0.45F, -0.45F});
    art.add(sore, "sore", {0, 0}, kPatientOrder + 2);
    eye.addChild("broken_boil", kBoilAt);
    Sprite& pearl = art.add(eye, "pearl", kBoilAt, kPatientOrder + 4);
    pearl.node().setScale(0);
    pearl.node().add<Collider>(Vec2{0.7F, 0.7F});

    Node& lids = room.zoom.addChild("Lids", kCloseEye);
    lids.setScale(kLidScale);
    Node& lidTop = art.add(lids, "lid_top", {0, kLidGap}, kPatientOrder + 5, "LidTop").node();
    Node& lidBottom = art.add(lids, "lid_bottom", {0, -kLidGap}, kPatientOrder + 5, "LidBottom").node();
    const auto addGrip = [](Node& lid, std::string name, float side) -> Collider& {
        Collider& grip = addSpriteTarget(lid, std::move(name), {0, 0}, Vec2{1.3F, 0.65F} / kLidScale);
        grip.offset = {0, side * kGripOffLashes};
        addSprite(grip.node(), {.art = "ui/hud/ring",
                                .at = grip.offset,
                                .name = "Ring",
                                .scale = 0.7F / kLidScale,
                                .order = kHintOrder - 1});
        return grip;
    };
    Collider& forcepTop = addGrip(lidTop, "ForcepColl_top", 1);
    Collider& forcepBottom = addGrip(lidBottom, "ForcepColl_bottom", -1);
    return {eye,
            lidTop,
            lidBottom,
            tired,
            open,
            {flakeGroup, boilGroup, speck, sore, redness.node()},
            forcepTop,
            forcepBottom,
            flake,
            flakeOnEye.node(),
            flakeHeld.node(),
            boil,
            pearl};
}

template <class Step>
Step& addSimpleTool(OperationRoom& room, const SpriteToolLook& look, Collider& target) {
    auto& drag = addDraggedTool(room, look);
    addToolHint(room, drag.node(), target);
    return drag.node().add<Step>();
}

void addCharacterTools(OperationRoom& room, Node& patient) {
    Collider& ice = addSpriteTarget(room.character, "IceCollider", kSoreEye);
    Collider& torch = addSpriteTarget(room.character, "TorchCollider", kSoreEye);
    Collider& glass = addSpriteTarget(room.character, "MagnifyingCollider", kSoreEye);
    Sprite& red = addSprite(room.character,
                            {.art = art("red_eye"), .at = kSoreEye, .name = "RedEye", .order = kPatientOrder + 5});
    (void)patient;

    auto& icePack =
        addSimpleTool<Eye_Ice>(room, {.name = "Ice", .trayArt = art("ice_tray"), .handArt = art("ice")}, ice);
    icePack.node().show();
    auto& lamp =
        addSimpleTool<Eye_Torch>(room, {.name = "Torch", .trayArt = art("torch_tray"), .hitSize = {0.7F, 0.7F}}, torch);
    Node& beam = lamp.node().part(kInHand);
    lamp.torch_off = art.add(beam, "torch_off", {0, 0}, kToolOrder + 20);
    lamp.torch_on = art.add(beam, "torch_on", {0, 0}, kToolOrder + 20);
    lamp.torch_on->disable();
    auto& magnifier = addSimpleTool<Eye_MagnifyingGlass>(
        room,
        {.name = "Magnifier", .trayArt = art("magnifier_tray"), .handArt = art("magnifier"), .hitAt = {-0.37F, 0.3F}},
        glass);
    magnifier.red_eye = red.node();
}

void addForceps(OperationRoom& room, CloseUp& closeUp) {
    const ForcepsLook forceps{.trayArt = art("forceps_tray"),
                              .halfArt = art("forceps_half"),
                              .halves = {"forcep_top", "forcep_bottom"},
                              .hitSize = {1.4F, 2.9F},
                              .hitAt = {0, -1.45F}};
    Kelvora::Forceps& tool =
        addForcepsTool<ForcepCollision>(room, forceps, closeUp.forcepTop, closeUp.forcepBottom, [&closeUp](auto& grip) {
            grip.f_top = closeUp.lidTop;
            grip.f_bottom = closeUp.lidBottom;
            grip.normal_eye = closeUp.tired;
            grip.eye_strech = closeUp.open;
            grip.problems = closeUp.problems;
        });
    // At the lids' scale, so that a half keeps its size from the hand to the lid; its press box keeps its size.
    tool.node().setScale(kLidScale);
    tool.node().get<Collider>().size /= kLidScale;
}

void addTweezer(OperationRoom& room, CloseUp& closeUp) {
    Node& tool = addSpriteTool(
        room,
        {.name = "Tweezer", .trayArt = art("tweezer_tray"), .handArt = art("tweezer_open"), .hitAt = {0.05F, 1.2F}});
    auto& tweezer = tool.add<Eye_Tweezer>();
    tweezer.returnPosition = kRestingSpot;
    tool.part(kInHand).angle = -108;
    tweezer.tweezer_closed = art.add(tool.part(kInHand), "tweezer_closed", {0, 0}, kToolOrder + 20).node();
    tweezer.tweezer_closed->hide();
    tweezer.tissue1 = closeUp.flakeOnEye.get<Sprite>();
    tweezer.tissue2 = closeUp.flakeHeld;
    addToolHint(room, tool, closeUp.flake);
}

void addSyringe(OperationRoom& room, CloseUp& closeUp) {
    Node& tool = addSpriteTool(room, {.name = "Syringe", .trayArt = art("syringe_tray"), .hitAt = {-0.98F, 1.6F}});
    auto& syringe = tool.add<EyeInjection>();
    syringe.returnPosition = kRestingSpot;
    Node& barrel = tool.part(kInHand);
    syringe.injection_1 = art.add(barrel, "syringe_full", {0, 0}, kToolOrder + 20);
    syringe.injection_2 = art.add(barrel, "syringe_half", {0, 0}, kToolOrder + 20);
    syringe.injection_3 = art.add(barrel, "syringe_empty", {0, 0}, kToolOrder + 20);
    syringe.pearl = closeUp.pearl.node();
    // On the barrel, halfway along from the plunger's button to the tip, clear of the screen's edge.
    syringe.pressHint = addSpriteTapHint(room, closeUp.boil.worldCentre() + Vec2(0.45F, 0.85F), "SyringeTapHint");
    addToolHint(room, tool, closeUp.boil);
}

void addDropper(OperationRoom& room, CloseUp& closeUp) {
    auto& drops = addDropperTool<Eye_DropperClick>(room);
    Node& tool = *drops.node().parent();
    drops.pearl = closeUp.pearl;
    const Vec2 bulb = closeUp.pearl.node().worldPosition() + Vec2(0.5F, 1.5F);
    // Shown by the dropper as it comes to hang over the pearl, and again by the squeeze after the first drop.
    Node& squeeze = addSpriteTapHint(room, bulb + Vec2(0.1F, 0.3F), "DropperTapHint");
    drops.pressHint = squeeze;
    tool.get<Dropper>().pressHint = squeeze;
    addToolHint(room, tool, closeUp.pearl.node().get<Collider>());
}

void addPatch(OperationRoom& room, const SeatedPatient& mei) {
    Collider& spot = addSpriteTarget(room.character, "BandageCollider", kSoreEye, {0.9F, 0.9F});
    auto& onEye = spot.node().add<Sprite>(art("patch_on_eye"));
    onEye.order = kPatientOrder + 6;
    spot.node().setScale(0.62F);
    spot.size = {1.5F, 1.5F};
    onEye.disable();
    auto& patch = addSimpleTool<Eye_Bandage>(
        room, {.name = "Patch", .trayArt = art("patch_tray"), .handArt = art("patch"), .handScale = 0.62F}, spot);
    patch.node().get<MoveTool>().isLastTool = true;
    // Relieved, she smiles from the moment the patch is on until the well-done panel.
    auto& relief = room.character.addChild("Relief").add<WaitingHint>();
    relief.hint = mei.face.smile.node();
    const Ref<Sprite> on = onEye;
    relief.waiting = [on] { return on && on->isEnabled(); };
}

} // namespace

void buildEye(Node& root) {
    OperationRoom room =
        addOperationRoom(root, {.patient = HubPatient::Eye, .playedFlag = Kelvora::MyConstants::EYE_PLAYED});
    const SeatedPatient mei = addGownedPatient(room.character, kMei, "golden", kMouth, kPatientScale, Seat::Chair);
    CloseUp closeUp = addCloseUp(room);
    addCharacterTools(room, mei.root);
    addForceps(room, closeUp);
    addTweezer(room, closeUp);
    addSyringe(room, closeUp);
    addDropper(room, closeUp);
    addPatch(room, mei);
}

} // namespace scenes
