/*
 * Builds the frame that operations share, and the helpers with which a scene fills it.
 * addOperationRoom comes first: it makes the three views, the tray with its ToolsManager, the
 * hints canvas, the hud and the well-done panel, and returns references to them that the other
 * helpers take. Tools hang from the tray bar and join the manager's list in the order they are
 * added. Hints are of two kinds: those on the hints canvas stay at a fixed place, while riding
 * hints are children of a picture and move with it.
 */
#include "scenes/surgery/OperationRoom.h"

#include "game/shell/routing/Fade.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Popups.h"

namespace scenes {
namespace {

// A plain scaling with no offset, so it holds only while the world's origin and the canvas's
// coincide.
Vec2 toCanvas(Vec2 world) { return world * kCanvasPerWorldUnit; }

/// The drag hint's script holds its hand at 0.4 on screen; the picture under it makes it as large as the other hints'.
constexpr float kDragHandPicture = 2;
// The hand's picture is turned by this less the slide's own turn: on a slide turned by 90 it gets
// -66, which adds up to 24 again on screen.
constexpr float kDragHandTilt = 24;

// Either ending uses the same panel, and the tray gets its animation and confetti in both cases.
void addWellDone(OperationRoom& room, Node& canvas, const OperationLook& look) {
    const WellDonePanel panel = addWellDonePanel(canvas);
    // Asked while the room is being built, so the ending is settled before the operation starts,
    // not when the panel appears.
    if (Kelvora::OperationRoute::takeHubVisit()) {
        auto& done = panel.panel.add<Kelvora::OperationWellDone>();
        done.patient = look.patient;
        done.LoadingGO = addLoadingAfter(panel, canvas);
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
    // Lets a style written in canvas units be used among sprites, which are measured in world
    // units.
    effect.unit = 1 / kCanvasPerWorldUnit;
    effect.order = kHintOrder;
    return effect;
}

OperationRoom addOperationRoom(Node& root, const OperationLook& look) {
    // The only view that starts shown; both close-ups start hidden.
    Node& character = addSwappedView(root, "CharacterView", true);
    // Only the whole patient stands in the room: each close-up covers the screen with a picture of its own.
    addSprite(character, {.art = "surgery/theatre/room", .name = "Room", .order = kRoomOrder});
    Node& zoom = addSwappedView(root, "ZoomView", false);
    Node& zoom2 = addSwappedView(root, "ZoomView2", false);

    Node& bar =
        addSprite(root, {.art = "surgery/theatre/tray_bar", .at = kTrayBarAt, .name = "Tray", .order = kTrayOrder})
            .node();
    // Only the bar's picture is switched off. Its node must stay active, because the tools are its
    // children and would vanish with it.
    bar.get<Sprite>().disable();
    auto& tray = root.addChild("Tools").add<Kelvora::ToolsManager>();
    tray.bottom_tray = bar;
    tray.nextGameplayPref = look.playedFlag;
    // Hung from the root rather than from a view, so swapping views doesn't cut the effect off.
    tray.FinishParticles = addSpriteEffect(root, "FinishParticles", starBurst());

    auto& views = root.addChild("Views").add<Kelvora::SwitchScene>();
    views.CharaterScene = character;
    views.ZoomScene = zoom;
    views.ZoomScene2 = zoom2;
    // A canvas of its own, over all the sprites, so that every hint the scene adds to it later shows.
    Node& hints = Canvas::create(root, "Hints", kSceneLayer);

    addSprite(root, {.art = "surgery/theatre/curtain", .name = "SpriteFade", .order = kCurtainOrder})
        .node()
        .add<Kelvora::FadeSP>();
    addSurgeryFade(root);
    const LevelHud hud = addOperationHud(root);
    addSurgeryBar(hud.canvas);
    OperationRoom room{root, tray, views, character, zoom, zoom2, hints};
    addWellDone(room, hud.canvas, look);
    return room;
}

// Makes a hidden tool with two press areas: one of pressSize on the tool for the tray, and one of
// hitSize on the part held in the hand, which starts hidden too.
Node& addSpriteTool(OperationRoom& room, const SpriteToolLook& look) {
    // The position is relative to the bar, so on screen the tool rests at kTrayBarAt +
    // kRestingSpot, the point where addToolHint starts its drag hint. Moving one means moving the
    // other.
    Node& tool = room.tray.bottom_tray->addChild(look.name, kRestingSpot);
    tool.hide();
    tool.isBody = true;
    tool.angle = look.endAngle;
    tool.add<Sprite>(look.trayArt).order = kTrayOrder + 1;
    tool.add<Collider>(look.pressSize);
    // Without hand art this is a bare node, to which the caller adds pictures of its own, as for a
    // syringe with several fillings.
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

ForcepsLook clampLook() {
    const Sheet& art = kTheatreArt;
    return {.trayArt = art("clamp_tray"),
            .halfArt = art("clamp"),
            .scale = 0.34F,
            .hitSize = {2.4F, 2.4F},
            .hitAt = {-1.91F, 0}};
}

Kelvora::Forceps& addBareForceps(OperationRoom& room, const ForcepsLook& look) {
    Node& tool = addSpriteTool(room, {.name = "Forceps", .trayArt = look.trayArt});
    auto& forceps = tool.add<Kelvora::Forceps>();
    forceps.s = {look.scale, look.scale};
    // The halves carry their own colliders, collected in movingCollider, so the one on the shared
    // part must not hit as well.
    tool.part(kInHand).get<Collider>().disable();
    const auto addHalf = [&](const std::string& name, float angle, int order) -> Node& {
        Node& half = addSprite(tool, {.art = look.halfArt, .name = name, .order = order}).node();
        half.angle = angle;
        half.setScale(look.scale);
        half.hide();
        forceps.movingCollider.emplace_back(half.add<Collider>(look.hitSize, look.hitAt));
        return half;
    };
    // The right half is made first, so it is entry 0 of movingCollider and the left one entry 1.
    // The left uses the same picture turned by 180.
    forceps.forcep_right = addHalf(look.halves[0], 0, look.orders[0]);
    forceps.forcep_left = addHalf(look.halves[1], 180, look.orders[1]);
    return forceps;
}

// The folder and the picture are simply joined, so a folder has to end in a slash:
// "surgery/blood/" and "arm" give "surgery/blood/arm". Without a name, the node is called after
// its picture.
Sprite& Sheet::add(Node& parent, const std::string& picture, Vec2 at, int order, const std::string& name) const {
    return addSprite(parent,
                     {.art = folder + picture, .at = at, .name = name.empty() ? picture : name, .order = order});
}

Collider& addSpriteTarget(Node& parent, std::string name, Vec2 at, Vec2 size) {
    return parent.addChild(std::move(name), at).add<Collider>(size);
}

// The script gets a node of its own under the root, apart from the hint it governs. A tool with
// several hints gets several nodes of the same name, so that name can't single one out.
Kelvora::WaitingHint& addTurnHint(OperationRoom& room, Node& tool, Node& hint, std::function<bool()> due,
                                  bool whileLocked) {
    auto& turn = room.root.addChild(tool.name() + "Turn").add<Kelvora::WaitingHint>();
    turn.hint = hint;
    const Ref<Node> out = tool;
    // The reference is tested first, so a tool that is gone just stops the hint, and due is asked
    // only while the tool is out for its turn.
    turn.waiting = [out, due = std::move(due), whileLocked] {
        return out && Kelvora::isOutForItsTurn(*out, whileLocked) && due();
    };
    return turn;
}

Node& addTargetMark(Node& mark, Collider& target) {
    mark.add<Kelvora::TargetMark>().target = target;
    return mark;
}

// Placed at the collider's offset, not at the node's middle, so a target whose press area is
// shifted, such as an eyelid's grip, is ringed where it is to be touched.
Node& addTargetRing(Collider& target) {
    Node& ring = addRidingHint(target.node(), target.offset, target.node().name() + "Held",
                               [](Node& canvas, std::string name) -> Node& {
                                   return addRingHint(canvas, {0, 0}, std::move(name));
                               });
    return addTargetMark(ring, target);
}

// Guides the player in two stages: a drag hint from the tray to the target, then a ring on the
// target while the tool is held. With after given, the drag hint also waits until that collider is
// disabled or gone; with null there is no such wait.
void addToolHint(OperationRoom& room, Node& tool, Collider& target, Collider* after) {
    const std::string name = tool.name() + target.node().name();
    const Vec2 from = toCanvas(kTrayBarAt + kRestingSpot);
    // Worked out once, at building time. A target that moves later takes its ring along, but the
    // drag hint still points at the old place.
    const Vec2 to = toCanvas(target.worldCentre());
    const Ref<Collider> goal = target;
    const Ref<Collider> first = after;
    addTurnHint(room, tool, addDragHint(room.hints, from, to, name + "Hint"), [goal, first] {
        return goal->isEnabled() && goal->node().isActive() && (!first || !first->isEnabled());
    });
    // Once the tool is in the hand, the way from the tray is behind it: the target itself is marked.
    Node& mark = addTargetRing(target);
    // The tool's script is looked up now, so it must already be on the tool. For forceps, a call
    // without after fills hint_top and one with after fills hint_bottom; a dragged tool just
    // gathers its marks in a list.
    if (auto* forceps = tool.find<Kelvora::Forceps>())
        (after ? forceps->hint_bottom : forceps->hint_top) = mark;
    else if (auto* drag = tool.find<Kelvora::TrayDrag>())
        drag->hints.emplace_back(mark);
}

Node& addSpriteTapHint(OperationRoom& room, Vec2 at, std::string name) {
    return addTapHint(room.hints, toCanvas(at), std::move(name));
}

// The hint is passed out through a pointer set inside the callback, so make has to run before
// addAmongSprites returns.
Node& addRidingHint(Node& picture, Vec2 at, const std::string& name, const RidingHintMaker& make) {
    Node* hint = nullptr;
    addAmongSprites(picture, name + "Anchor", at, kHintOrder, [&](Node& inside) { hint = &make(inside, name); });
    return *hint;
}

Node& addRidingTapHint(Node& picture, Vec2 at, const std::string& name) {
    return addRidingHint(picture, at, name, [](Node& canvas, std::string hint) -> Node& {
        return addTapHint(canvas, {0, 0}, std::move(hint));
    });
}

// The slide is always laid along the node's own x axis, from -reach to reach, and turning the node
// gives it its direction.
Kelvora::DragHint& addSpriteDragHint(Node& parent, Vec2 at, float reach, float turn, std::string name) {
    Node& hint = parent.addChild(std::move(name), at);
    hint.angle = turn;
    hint.hide();
    auto& slide = hint.add<Kelvora::DragHint>();
    slide.handToLeft = -reach;
    slide.handToRight = reach;
    slide.circle = addSprite(hint, {.art = "ui/hud/ripple", .name = "Circle", .order = kHintOrder}).node();
    Node& hand = hint.addChild("Hand");
    // Upright whatever way the slide runs.
    addSprite(
        hand,
        {.art = "ui/hud/hand", .scale = kDragHandPicture, .angle = kDragHandTilt - turn, .order = kHintOrder + 1});
    slide.hand = hand;
    return slide;
}

namespace {

SeatedPatient addSeated(Node& parent, int cast, const std::string& body, Vec2 at, float scale, Seat seat,
                        Blinking blinking) {
    std::optional<Face> face;
    Node& patient = addAmongSprites(parent, "Patient", at, kPatientOrder, [&](Node& inside) {
        addImage(inside, seat == Seat::Chair ? Art{.art = "surgery/theatre/chair", .name = "Chair"}
                                             : Art{.art = "surgery/theatre/pillow", .name = "Pillow"});
        addImage(inside, {.art = body, .name = "Body"});
        // The qualifier is needed: the local patient being declared here hides the function of
        // that name. The face is filled in by this callback and read right after it.
        face.emplace(addHead(inside, scenes::patient(cast), {0, 0}, blinking));
    });
    patient.setScale(scale);
    return {patient, *face};
}

} // namespace

SeatedPatient addGownedPatient(Node& parent, int cast, const std::string& gown, Vec2 at, float scale, Seat seat) {
    SeatedPatient seated = addSeated(parent, cast, "surgery/theatre/gown_" + gown, at, scale, seat, Blinking::ByOthers);
    // The patient is built with Blinking::ByOthers, and this script gets the lids' pictures, half
    // shut and then shut. A dressed patient is built with Blinking::ByItself and needs no such
    // script.
    seated.face.lids.node().add<Kelvora::CharEye_SP>().eyes = {"people/faces/lids_half", "people/faces/lids"};
    return seated;
}

SeatedPatient addDressedPatient(Node& parent, int cast, Vec2 at, float scale, Seat seat) {
    return addSeated(parent, cast, patient(cast).art + "_body", at, scale, seat, Blinking::ByItself);
}

// The list of puffs is read when the change is over, not now, so puffs added after this call are
// covered too.
void letPuffsGoOnceChanged(Kelvora::CharacterGetNaked& change) {
    change.undressed.add(change, [&change] {
        // The last has faded out by now, and the others are hidden: hiding it too shows no change.
        for (const Ref<Node>& puff : change.pixelated) {
            puff->hide();
            puff->setPicturesOnlyWhileShown(true);
        }
    });
}

// Seats two versions of the patient in one place and swaps them on a tap. When undressed fires,
// the first tool comes out at once, or, with thenCloseUp, after the view has begun to close in.
void addChangeIntoGown(OperationRoom& room, const SeatedPatient& dressed, const SeatedPatient& gowned, Vec2 tapAt,
                       bool thenCloseUp) {
    constexpr std::array kPuffSizes{0.5F, 0.8F, 1.1F, 1.3F, 1.4F};
    Node& patient = dressed.root;
    patient.tag = "Player";
    // Divided by the patient's scale, so the press area stays 3.2 by 4.4 in the view: at a scale
    // of 1.5 the local box is about 2.13 by 2.93. The scale must therefore be set before this
    // call.
    patient.add<Collider>(Vec2{3.2F, 4.4F} / patient.scale.x, Vec2{0, 0.3F} / patient.scale.x);
    auto& change = patient.add<Kelvora::CharacterGetNaked>();
    change.naked = gowned.root;
    gowned.root.hide();
    for (const float size : kPuffSizes) {
        Sprite& puff = addSprite(room.character, {.art = "surgery/theatre/poof",
                                                  .at = patient.position,
                                                  .name = "Puff",
                                                  .scale = size,
                                                  .order = kPatientOrder + 30,
                                                  .shown = false});
        // The puffs go in from smallest to largest. They are children of the character view, not
        // of the patient, so hiding the dressed patient leaves them visible; patient.position fits
        // them only if the patient hangs from that view as well.
        change.pixelated.emplace_back(puff.node());
    }
    letPuffsGoOnceChanged(change);
    change.hand_hint = addSpriteTapHint(room, tapAt, "PatientTapHint");
    change.hand_hint->show();
    if (!thenCloseUp) {
        change.undressed.add(room.tray, &Kelvora::ToolsManager::FirstTool);
        return;
    }
    // The patient is seen in the gown for a moment before the view closes in.
    static constexpr Seconds kGownShown = 1s;
    // Taken out of room because the callback runs long after the scene's builder has returned and
    // its local room is gone, while the views and the tray live on in the tree.
    Kelvora::SwitchScene& views = room.views;
    Kelvora::ToolsManager& tray = room.tray;
    change.undressed.add(views, [&views, &tray] {
        views.start(&Kelvora::SwitchScene::SwitchToZoomScene, Seconds(kGownShown));
        // Counted from the same moment as the switch: the view starts to change after 1 second,
        // and the tool follows kSpriteFadeCovers later.
        tray.after(kGownShown + Kelvora::SwitchScene::kSpriteFadeCovers, &Kelvora::ToolsManager::FirstTool);
    });
}

} // namespace scenes
