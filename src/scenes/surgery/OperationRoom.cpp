#include "scenes/surgery/OperationRoom.h"

#include "game/shell/routing/Fade.h"
#include "game/surgery/frame/PatientIntro.h"
#include "game/surgery/frame/TurnHint.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Popups.h"

namespace scenes {
namespace {

Vec2 toCanvas(Vec2 world) { return world * kCanvasPerWorldUnit; }

Node& addView(Node& root, std::string name, bool shown) {
    Node& view = root.addChild(std::move(name));
    view.setShown(shown);
    return view;
}

void addWellDone(OperationRoom& room, Node& canvas, const OperationLook& look) {
    const WellDonePanel panel = addWellDonePanel(canvas);
    if (Kelvora::OperationRoute::takeHubVisit()) {
        auto& done = panel.panel.add<Kelvora::OperationWellDone>();
        done.patient = look.patient;
        done.LoadingGO = addLoadingPanel(canvas);
        panel.next.onClick(done, &Kelvora::OperationWellDone::DoneClick);
    } else {
        addLevelListEnding(panel, canvas);
    }
    room.tray.WellDone = panel.animation;
    room.tray.wellDoneParticles = panel.confetti;
}

} // namespace

Particles& addSpriteEffect(Node& parent, std::string name, ParticleStyle style) {
    auto& effect = addIdleEffect(parent, std::move(name), {0, 0}, std::move(style));
    effect.unit = 1 / kCanvasPerWorldUnit;
    effect.order = kHintOrder;
    return effect;
}

OperationRoom addOperationRoom(Node& root, const OperationLook& look) {
    addSprite(root, {.art = "surgery/theatre/room", .name = "Room", .order = kRoomOrder});
    Node& character = addView(root, "CharacterView", true);
    Node& zoom = addView(root, "ZoomView", false);
    Node& zoom2 = addView(root, "ZoomView2", false);

    Node& bar =
        addSprite(root, {.art = "surgery/theatre/tray_bar", .at = kTrayBarAt, .name = "Tray", .order = kTrayOrder})
            .node();
    bar.get<Sprite>().disable();
    auto& tray = root.addChild("Tools").add<Kelvora::ToolsManager>();
    tray.bottom_tray = bar;
    tray.nextGameplayPref = look.playedFlag;
    tray.FinishParticles = addSpriteEffect(root, "FinishParticles", starBurst());

    auto& views = root.addChild("Views").add<Kelvora::SwitchScene>();
    views.CharaterScene = character;
    views.ZoomScene = zoom;
    views.ZoomScene2 = zoom2;
    Node& hints = addAmongSprites(root, "Hints", {0, 0}, kHintOrder, [](Node&) {}).child(0);

    addSprite(root, {.art = "surgery/theatre/curtain", .name = "SpriteFade", .order = kCurtainOrder})
        .node()
        .add<Kelvora::FadeSP>();
    addSurgeryFade(root);
    const LevelHud hud = addLevelHud(root, {.clock = true});
    addSurgeryBar(hud.canvas);
    OperationRoom room{root, tray, views, character, zoom, zoom2, hints};
    addWellDone(room, hud.canvas, look);
    return room;
}

Node& addSpriteTool(OperationRoom& room, const SpriteToolLook& look) {
    Node& tool = room.tray.bottom_tray->addChild(look.name, kRestingSpot);
    tool.hide();
    tool.isBody = true;
    tool.angle = look.endAngle;
    tool.add<Sprite>(look.trayArt).order = kTrayOrder + 1;
    tool.add<Collider>(look.pressSize);
    Node& inHand =
        look.handArt.empty()
            ? tool.addChild(look.name + "InHand")
            : addSprite(tool, {.art = look.handArt, .name = look.name + "InHand", .order = kToolOrder + 20}).node();
    inHand.setScale(look.handScale);
    inHand.hide();
    inHand.add<Collider>(look.hitSize, look.hitAt);
    room.tray.tools.emplace_back(tool);
    return tool;
}

Collider& addSpriteTarget(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.addChild(std::move(name), at).add<Collider>(size);
}

void addToolHint(OperationRoom& room, Node& tool, Collider& target, Collider* after) {
    const Vec2 from = toCanvas(kTrayBarAt + kRestingSpot);
    const Vec2 to = toCanvas(target.worldCentre());
    auto& turn = room.root.addChild(tool.name() + "Turn").add<Kelvora::TurnHint>();
    turn.tool = tool;
    turn.target = target;
    turn.hint = addDragHint(room.hints, from, to, tool.name() + target.node().name() + "Hint");
    turn.after = after;
}

Node& addSpriteTapHint(OperationRoom& room, Vec2 at, std::string name) {
    return addTapHint(room.hints, toCanvas(at), std::move(name));
}

GownedPatient addGownedPatient(Node& parent, int cast, const std::string& gown, Vec2 at, float scale) {
    Node* head = nullptr;
    Node& patient = addAmongSprites(parent, "Patient", at, kPatientOrder, [&](Node& inside) {
        const Person& person = scenes::patient(cast);
        addImage(inside, {.art = "surgery/theatre/pillow", .name = "Pillow"});
        addImage(inside, {.art = "surgery/theatre/gown_" + gown, .name = "Gown"});
        const Face face = addHead(inside, person, {0, 0}, Blinking::ByOthers);
        auto& blink = face.lids.node().add<Kelvora::CharEye_SP>();
        blink.eyes = {"people/faces/lids_half", "people/faces/lids"};
        head = &face.head;
    });
    patient.setScale(scale);
    return {patient, *head};
}

} // namespace scenes
