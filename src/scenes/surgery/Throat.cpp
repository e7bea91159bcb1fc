#include "game/shell/state/MyConstants.h"
#include "game/surgery/clinic/asthma/AsthmaTools.h"
#include "game/surgery/clinic/bloodcount/BloodTools.h"
#include "game/surgery/clinic/eye/EyeTools.h"
#include "game/surgery/clinic/throat/ThroatInjection.h"
#include "game/surgery/frame/Swabs.h"
#include "scenes/surgery/OperationRoom.h"
#include "scenes/surgery/SurgeryScenes.h"

namespace scenes {
namespace {

using namespace game::Kelvora;

constexpr int kRavi = 7;
/// Close to the face: the mouth is opened wide for the doctor.
constexpr Vec2 kMouth{0, -0.4F};
constexpr float kPatientScale = 2;
constexpr float kMouthScale = 1.3F;
constexpr std::array<Vec2, 2> kSores{{{-0.55F, 0}, {0.55F, 0}}};
constexpr std::array<Vec2, 2> kSwellings{{{-0.35F, -0.3F}, {0.35F, -0.3F}}};
constexpr Vec2 kCoating{0, -0.55F};

const Sheet art{"surgery/throat/"};
const Sheet eyeArt{"surgery/eye/"};
const Sheet asthmaArt{"surgery/asthma/"};

Vec2 inMouth(Vec2 at) { return kMouth + at; }

template <class Step, class Drag = MoveTool>
Step& addStepTool(OperationRoom& room, const SpriteToolLook& look, Collider& target) {
    auto& drag = addDraggedTool<Drag>(room, look);
    addToolHint(room, drag.node(), target);
    return drag.node().template add<Step>();
}

struct Throat {
    Node& spots;
    std::vector<Collider*> sores;
    std::vector<Collider*> swellings;
    Collider& coating;
};

Throat addThroat(OperationRoom& room) {
    art.add(room.character, "open_mouth", kMouth, kPatientOrder + 5).node().setScale(kMouthScale);
    Node& spots = room.character.addChild("ThroatSpots");
    spots.hide();
    std::vector<Collider*> sores;
    for (std::size_t i = 0; i < kSores.size(); ++i) {
        Collider& sore = addSpriteTarget(spots, fmt::format("Drip{}", i), inMouth(kSores.at(i)), {0.5F, 0.5F});
        sore.node().tag = "DropperColliderTag";
        art.add(sore.node(), "sore", {0, 0}, kPatientOrder + 6, "Sore");
        art.add(sore.node(), "dot", {0, 0.3F}, kPatientOrder + 7, "Dot");
        sores.push_back(&sore);
    }
    std::vector<Collider*> swellings;
    for (std::size_t i = 0; i < kSwellings.size(); ++i) {
        Collider& point = addSpriteTarget(spots, std::to_string(i + 1), inMouth(kSwellings.at(i)), {0.5F, 0.5F});
        point.node().tag = "InjectionColliderTag";
        art.add(point.node(), "swelling", {0, 0}, kPatientOrder + 6, "Swelling");
        art.add(point.node(), "dot", {0, 0.25F}, kPatientOrder + 7, "Dot");
        swellings.push_back(&point);
    }
    Collider& coating = addSpriteTarget(spots, "Coating", inMouth(kCoating), {0.5F, 0.3F});
    coating.node().tag = "CottonColliderTag";
    coating.node().add<Sprite>(art("coating")).order = kPatientOrder + 6;
    art.add(coating.node(), "dot", {0, 0.2F}, kPatientOrder + 7, "Dot");
    return {spots, sores, swellings, coating};
}

void addTorch(OperationRoom& room, Throat& throat) {
    Collider& spot = addSpriteTarget(room.character, "TorchCollider", kMouth);
    auto& lamp =
        addStepTool<Eye_Torch>(room, {.name = "Torch", .trayArt = eyeArt("torch_tray"), .hitSize = {0.7F, 0.7F}}, spot);
    lamp.torch_off = eyeArt.add(lamp.node().child(0), "torch_off", {0, 0}, kToolOrder + 20);
    lamp.torch_on = eyeArt.add(lamp.node().child(0), "torch_on", {0, 0}, kToolOrder + 20);
    lamp.torch_on->disable();
    lamp.colliders = throat.spots;
}

void addDropper(OperationRoom& room, Throat& throat) {
    auto& drops = addDropperTool<Blood_DropperClick>(room);
    Node& tool = *drops.node().parent();
    drops.total_collisions = static_cast<int>(throat.sores.size());
    addToolHint(room, tool, *throat.sores.front());
    addToolHint(room, tool, *throat.sores.back(), throat.sores.front());
}

void addSyringe(OperationRoom& room, Throat& throat) {
    Node& tool = addSpriteTool(room, {.name = "Syringe", .trayArt = art("syringe_tray"), .hitSize = {0.6F, 0.6F}});
    auto& tray = tool.add<Thorat_Injection>();
    tray.returnPosition = kRestingSpot;
    Node& syringe = tool.child(0);
    syringe.get<Collider>().size = {1.2F, 1.2F};
    auto& click = syringe.add<Thorat_InjectionClick>();
    click.injection_1 = art.add(syringe, "syringe_full", {0, 0}, kToolOrder + 20);
    click.injection_2 = art.add(syringe, "syringe_half", {0, 0}, kToolOrder + 20);
    click.injection_3 = art.add(syringe, "syringe_empty", {0, 0}, kToolOrder + 20);
    tray.pressHint = addSpriteTapHint(room, inMouth({0.3F, 1.6F}), "SyringeTapHint");
    addToolHint(room, tool, *throat.swellings.front());
    addToolHint(room, tool, *throat.swellings.back(), throat.swellings.front());
}

void addSwab(OperationRoom& room, Throat& throat) {
    auto& swab = addStepTool<Cotton_2, MoveTool_2>(
        room, {.name = "Swab", .trayArt = art("swab_tray"), .handArt = art("swab"), .hitSize = {0.4F, 0.4F}},
        throat.coating);
    swab.total_collisions = 1;
}

void addSpray(OperationRoom& room) {
    Collider& spot = addSpriteTarget(room.character, "AsthmaCollider", kMouth);
    auto& spray = addStepTool<Asthma_Inhaler>(room,
                                              {.name = "Spray",
                                               .trayArt = asthmaArt("inhaler_tray"),
                                               .handArt = asthmaArt("inhaler"),
                                               .hitAt = {0.09F, -0.21F}},
                                              spot);
    spray.medicine = asthmaArt.add(spray.node().child(0), "canister", {0, 0.82F}, kToolOrder + 19, "medicine").node();
    spray.node().get<MoveTool>().isLastTool = true;
}

} // namespace

void buildThroat(Node& root) {
    OperationRoom room =
        addOperationRoom(root, {.patient = HubPatient::Throat, .playedFlag = Kelvora::MyConstants::throat_PLAYED});
    const SeatedPatient dressed = addDressedPatient(room.character, kRavi, kMouth, kPatientScale);
    const SeatedPatient ravi = addGownedPatient(room.character, kRavi, "brown", kMouth, kPatientScale);
    addChangeIntoGown(room, dressed, ravi, kMouth + Vec2(0.6F, -1.2F));
    Throat throat = addThroat(room);
    addTorch(room, throat);
    addDropper(room, throat);
    addSyringe(room, throat);
    addSwab(room, throat);
    addSpray(room);
}

} // namespace scenes
