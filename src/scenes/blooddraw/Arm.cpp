#include "scenes/blooddraw/Arm.h"

#include "game/blooddraw/PatientFace.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/hints/HintScripts.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Hints.h"

namespace scenes::blooddraw {
namespace {

/// The patient's mouth, and how large they are drawn, in the stage's units: their near shoulder is then under the
/// sleeve of the arm's pictures. They are drawn as large as the top of the screen allows, beside an arm that reaches
/// out towards the player.
constexpr Vec2 kMouthAt{-165, 563};
constexpr float kPatientScale = 1.2F;
/// The seated pictures draw the waist this much lower than a standing body's, beside the elbow on the armrest, and the
/// lap, the quilt over it and the chair's seat come down with it.
constexpr float kWaistDrop = 226;
/// How far the belt's tail comes out of its buckle when it is pulled tight.
constexpr Vec2 kTailPull{46, 0};

/// The belt takes taps a little beyond its strap, for small fingers.
const Rect kBeltTaps = Rect::around({0, 0}, {300, 180});

void onTap(Image& image, game::TouchTools& tools, void (game::TouchTools::*handler)(const Ref<Node>&)) {
    image.acceptsTouches = true;
    image.touchArea = kBeltTaps;
    image.node().add<TouchEvents>().tapped.add(tools, handler, Ref<Node>(image.node()));
}

/// The run's patient in the chair, worried until the needle is out, and following the tools with their eyes.
void addPatient(Node& arm) {
    const Person& person = patient(game::StaticVariables::CharacterSelect + game::kWardPatients);
    Node& seat = arm.addChild(game::PatientFace::kName, kMouthAt);
    seat.setScale(kPatientScale);
    const float waistDrop = kWaistDrop * person.bodyScale.y;
    addChair(seat, {0, -seatDepth(person) - waistDrop}, std::max(1.F, person.bodyScale.x));
    const Figure figure = addFigure(seat, person, {0, 0});
    figure.body.picture = "blooddraw/seated/" + person.art.substr(person.art.rfind('/') + 1) + "_seated";
    // A quilt over the lap hides the legs, which beside the arm on the armrest would look far too short.
    addImage(seat, {.art = "blooddraw/seated/lap_blanket", .at = {0, -waistDrop}, .scale = person.bodyScale.x});
    auto& reactions = seat.add<game::PatientFace>();
    reactions.pain = figure.pain.node();
    reactions.smile = figure.smile.node();
}

} // namespace

RoomLook armRoom(const std::string& swabTray, std::vector<game::HintLanding::Sweep> sweeps) {
    // The belt's taps, the swab's rub and the release, which both arm scenes share. The swab's tip is up and left of
    // the finger.
    sweeps.push_back({{163, 381}, {"movingBelt2", {-50, 0}}, {"movingBelt2", {40, 0}}});
    sweeps.push_back({{115, 144}, {swabTray, {0, 0}}, {"CottonMedicine", {30, -40}}});
    sweeps.push_back({{142, 326}, {"movingBelt2", {60, 0}}, {"movingBelt2", {-20, 0}}});
    return {.background = "blooddraw/rooms/draw_room",
            .frames = PatientFrames::Arm,
            .stageAt = kArmStageAt,
            .stageScale = kArmStageScale,
            .fingertip = -kTrayFinger,
            .hintFrom = Vec2(-235, -500) + kTrayFinger,
            .hintTo = kBeltAt + kTrayFinger,
            .sweeps = std::move(sweeps)};
}

void addArm(const Room& room, Vec2 swabAt) {
    Node& arm = room.stage.addChild("Arm");
    addPatient(arm);
    addImage(arm, {.art = "blooddraw/seated/armrest", .name = "Armrest"});
    addImage(arm, {.art = patientFrame(PatientFrames::Arm, 1), .name = "Character"});
    addImage(arm, {.art = "blooddraw/arm/veins", .name = "Veins"}).disable();

    // Narrow, so that each stroke of a rub leaves it and comes back.
    auto& swabbed = addDropTarget(arm, "CottonMedicine", swabAt, {60, 170});
    auto& stain = swabbed.node().add<Image>(Picture("blooddraw/arm/stain"));
    stain.disable();
    Node& rubHint = addRubHint(arm, swabAt, "RubHint");
    rubHint.setScale(1 / kArmStageScale);
    swabbed.node().add<game::HintObjectReference>().hintObject = rubHint;

    Image& loose = addImage(arm, {.art = "blooddraw/arm/belt", .at = {-235, -500}, .name = "movingBelt1"});
    loose.disable();
    loose.node().add<Collider>(Vec2(150, 120));
    onTap(loose, room.tools, &game::TouchTools::beltStretchFunction);

    auto& tight = addDropTarget(arm, "movingBelt2", kBeltAt, {200, 170});
    auto& strap = tight.node().add<Image>(Picture("blooddraw/arm/belt_tight"));
    strap.disable();
    tight.node()
        .add<PositionTween>(kBeltAt - kTailPull, kBeltAt, TweenTiming{.duration = 0.3s, .ease = Ease::OutBack})
        .disable();
    onTap(strap, room.tools, &game::TouchTools::beltShrinkFunction);

    Image& hand = addTouchArea(arm, "Hand", kHandAt, {230, 230});
    hand.node().add<TouchEvents>().tapped.add(room.tools, &game::TouchTools::HandPressFunction, Ref<Node>(hand.node()));
    addTapHere(arm, kHandAt);
}

Node& addArmTrays(const Room& room, const std::string& swabTray, Node& hand) {
    Node& bar = room.stage.addChild("Tool1");
    addImage(bar, {.art = "ui/hud/tray", .at = {0, -500}, .name = "TrayBar", .scale = 1 / kArmStageScale});
    // Slid away, it is out of sight on the tallest screen too.
    bar.add<PositionTween>(Vec2(0, -500 / kArmStageScale), Vec2(0, 0),
                           TweenTiming{.duration = 0.6s, .ease = Ease::OutBack});
    room.tools.Tool1 =
        addTray(bar, room.tools, {"BeltTray", "blooddraw/arm/belt_tray", {-235, -500}, 1.1F, 0, false}).node();
    addTray(bar, room.tools, {swabTray, "blooddraw/arm/swab_tray", {-20, -489}, 1.1F});
    addTwin(hand, {swabTray == "CottonTray" ? "movingCotton" : "movingCotton2",
                   "blooddraw/arm/swab",
                   {-20, -489},
                   Rect::around({-30, 40}, {60, 70})});
    return bar;
}

Node& addInstrumentLayer(const Room& room) { return room.stage.addChild("Hand"); }

} // namespace scenes::blooddraw
