#include "scenes/blooddraw/Arm.h"

#include "game/blooddraw/PatientFace.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/hints/HintScripts.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Hints.h"

namespace scenes::blooddraw {
namespace {

/// Over the window, clear of the belt.
constexpr Vec2 kFaceAt{-250, 230};

/// The belt takes taps a little beyond its strap, for small fingers.
const Rect kBeltTaps = Rect::around({0, 0}, {300, 180});

void onTap(Image& image, game::TouchTools& tools, void (game::TouchTools::*handler)(const Ref<Node>&)) {
    image.acceptsTouches = true;
    image.touchArea = kBeltTaps;
    image.node().add<TouchEvents>().tapped.add(tools, handler, Ref<Node>(image.node()));
}

} // namespace

RoomLook armRoom(const std::string& swabTray, std::vector<game::HintLanding::Sweep> sweeps) {
    // The belt's taps, the swab's rub and the release, which both arm scenes share. The swab's tip is up and left of
    // the finger.
    sweeps.push_back({{163, 381}, {"movingBelt2", {-50, 0}}, {"movingBelt2", {40, 0}}});
    sweeps.push_back({{115, 144}, {swabTray, {0, 0}}, {"CottonMedicine", {30, -40}}});
    sweeps.push_back({{142, 326}, {"movingBelt2", {60, 0}}, {"movingBelt2", {-20, 0}}});
    return {.background = "blooddraw/rooms/arm_table",
            .fingertip = -kTrayFinger,
            .hintFrom = Vec2(-235, -500) + kTrayFinger,
            .hintTo = kBeltAt + kTrayFinger,
            .sweeps = std::move(sweeps)};
}

void addFace(const Room& room) {
    constexpr float kHeadScale = 0.56F;
    constexpr float kBubbleScale = 0.85F;
    const Person& person = patient(game::StaticVariables::CharacterSelect + game::kWardPatients);
    Image& bubble = addImage(
        room.stage,
        {.art = "blooddraw/arm/face_bubble", .at = kFaceAt, .name = game::PatientFace::kName, .scale = kBubbleScale});
    addImage(bubble.node(), {.art = "ward/bloodsample/face_disc", .colour = person.colour});
    Node& head = bubble.node().addChild("Face", {0, -64});
    head.setScale(kHeadScale);
    const Face face = addHead(head, person, {0, 0});
    auto& reactions = bubble.node().add<game::PatientFace>();
    reactions.pain = face.pain.node();
    reactions.smile = face.smile.node();
}

void addArm(const Room& room) {
    addFace(room);
    Node& arm = room.stage.addChild("Arm");
    addImage(arm, {.art = "Gameplay_2/char_1_hand/1", .name = "Character"});
    Image& veins = addImage(arm, {.art = "blooddraw/arm/veins", .at = kElbowAt + Vec2(40, -70), .name = "Veins"});
    veins.disable();

    // Narrow, so that each stroke of a rub leaves it and comes back.
    auto& swabbed = addDropTarget(arm, "CottonMedicine", kElbowAt, {60, 170});
    auto& stain = swabbed.node().add<Image>(Picture("blooddraw/arm/stain"));
    stain.disable();
    swabbed.node().add<game::HintObjectReference>().hintObject = addRubHint(arm, kElbowAt, "RubHint");

    Image& loose = addImage(arm, {.art = "blooddraw/arm/belt", .at = {-235, -500}, .name = "movingBelt1"});
    loose.disable();
    loose.node().add<Collider>(Vec2(150, 120));
    onTap(loose, room.tools, &game::TouchTools::beltStretchFunction);

    auto& tight = addDropTarget(arm, "movingBelt2", kBeltAt, {200, 170});
    auto& strap = tight.node().add<Image>(Picture("blooddraw/arm/belt_tight"));
    strap.disable();
    tight.node()
        .add<PositionTween>(kBeltAt + Vec2(0, 30), kBeltAt, TweenTiming{.duration = 0.3s, .ease = Ease::OutBack})
        .disable();
    onTap(strap, room.tools, &game::TouchTools::beltShrinkFunction);

    Image& hand = addTouchArea(arm, "Hand", kHandAt, {230, 230});
    hand.node().add<TouchEvents>().tapped.add(room.tools, &game::TouchTools::HandPressFunction, Ref<Node>(hand.node()));
    addTapHere(arm, kHandAt);
}

Node& addArmTrays(const Room& room, const std::string& swabTray, Node& hand) {
    Node& bar = room.stage.addChild("Tool1");
    addImage(bar, {.art = "ui/hud/tray", .at = {0, -500}, .name = "TrayBar"});
    bar.add<PositionTween>(Vec2(0, -420), Vec2(0, 0), TweenTiming{.duration = 0.6s, .ease = Ease::OutBack});
    room.tools.Tool1 =
        addTray(bar, room.tools, {"BeltTray", "blooddraw/arm/belt_tray", {-235, -500}, 0.9F, 0, false}).node();
    addTray(bar, room.tools, {swabTray, "blooddraw/arm/swab_tray", {-20, -489}, 0.9F});
    addTwin(hand, {swabTray == "CottonTray" ? "movingCotton" : "movingCotton2",
                   "blooddraw/arm/swab",
                   {-20, -489},
                   Rect::around({-30, 40}, {60, 70})});
    return bar;
}

} // namespace scenes::blooddraw
