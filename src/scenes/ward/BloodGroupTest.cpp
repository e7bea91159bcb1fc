#include "game/shell/state/StaticVariables.h"
#include "game/ward/lab/BloodGroupBadge.h"
#include "game/ward/lab/GameManagerScript.h"
#include "scenes/pieces/Cast.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Hints.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"
#include "scenes/ward/Lab.h"
#include "scenes/ward/WardScenes.h"

namespace scenes {
namespace {

/// The bench's origin on the canvas: the syringe's spots at the tubes are measured from here.
constexpr Vec2 kBenchAt{0, -281};
/// The mouth of the patient's tube, and the middles of the reagent tubes, from the bench.
constexpr Vec2 kTubeMouth = InjectionTool::kAtTestTube - Vec2(0, kNeedleLength);
constexpr float kReagentsY = 240;
constexpr std::array<float, 3> kReagentX = InjectionTool::kAtReagentX;
constexpr std::array<const char*, 3> kReagentArt{"reagent_blue", "reagent_yellow", "reagent_green"};
/// The drops start at the needle's tip, in the tube's own units.
constexpr float kDropStartsY = InjectionTool::kAtReagentY - kNeedleLength - kReagentsY;
/// Where things wait before they slide in, and after.
constexpr float kAwayX = 850;
constexpr Vec2 kTrayAt{0, -528};
constexpr float kSyringeHomeX = 0;
constexpr Vec2 kClockAt{196, 330};
/// On the result's panel: the drop and the badge with the group side by side, over the words.
constexpr Vec2 kFriendAt{-110, 136};
constexpr Vec2 kBadgeAt{100, 126};

struct Lab {
    Node& canvas;
    Node& bench;
    Node& hints;
    GameManagerScript& manager;
};

/// Returns the blood in it.
Image& addTestTube(const Lab& lab) {
    Node& stand = lab.bench.addChild("TubeStand", {20, 0});
    Node& tube =
        addImage(stand, {.art = "ward/lab/test_tube", .at = {-kAwayX, kTubeMouth.y}, .name = "TestTube"}).node();
    tube.add<Collider>(Vec2(110, 160), Vec2(0, -70));
    Image& blood = addImage(tube, {.art = "ward/lab/tube_blood", .at = {0, -180}, .name = "TubeBlood"});
    blood.fillFrom = FillFrom::Bottom;
    addImage(tube, {.art = "ward/lab/label", .at = {0, -230}, .scale = 0.9F});
    addPortrait(tube, patient(StaticVariables::CharacterSelect), {0, -230}, 54);
    lab.manager.bloodTestTube1 = tube;
    return blood;
}

/// The rack of reagent tubes, off screen until the syringe is filled.
void addRack(const Lab& lab, InjectionTool& syringe) {
    Node& rack = lab.bench.addChild("ReagentRack", {kAwayX, kReagentsY});
    lab.manager.bloodTestTubes = rack;
    for (int n = 0; n < 3; ++n) {
        const std::string number = std::to_string(n + 1);
        Node& tube = addImage(rack, {.art = std::string("ward/lab/") + kReagentArt.at(n),
                                     .at = {kReagentX.at(n), 0},
                                     .name = "fluid" + number})
                         .node();
        tube.add<Collider>(Vec2(90, 200), Vec2(0, 30));
        Node& drop =
            addImage(tube, {.art = "ward/lab/red_drop", .at = {0, kDropStartsY}, .name = "Drop" + number}).node();
        drop.setScale(0);
        syringe.bloodDrop.at(n) = drop;
        syringe.bloodmix.at(n) =
            addImage(tube, {.art = "ward/lab/mixed", .name = "Mixed" + number, .shown = false}).node();
        lab.manager.bloodShow.at(n) =
            addImage(tube, {.art = "ward/lab/clumped", .name = "Clumped" + number, .shown = false}).node();
        syringe.tubehints.at(n) = addRingHint(tube, {0, 150}, "TubeHint" + number);
        syringe.tubehints.at(n)->show();
    }
    addImage(rack, {.art = "ward/lab/rack", .at = {6, 0}});
    Node& bubbles = addEffect(rack, "Bubbles", {6, -60}, risingBubbles()).node();
    bubbles.show();
    lab.manager.bubbleParticles = bubbles;
}

InjectionTool& addSyringe(const Lab& lab, Image& blood) {
    Node& tray =
        addImage(lab.canvas, {.art = "ward/lab/syringe_box", .at = kTrayAt + Vec2(kAwayX, 0), .name = "SyringeTray"})
            .node();
    lab.manager.injectionParent = tray;
    InjectionTool& syringe = addLabSyringe(
        {tray, lab.bench}, lab.hints, {.home = {kSyringeHomeX, 0}, .drawsAt = kBenchAt + InjectionTool::kAtTestTube});
    syringe.testTubeExistBool = true;
    syringe.bloodInTestTube = blood;
    syringe._gameManager = lab.manager;
    lab.manager.movingInjection = syringe;
    const Vec2 home = kTrayAt + Vec2(kSyringeHomeX - 10, 0);
    lab.manager.handhint = addDragHint(lab.hints, home, kBenchAt + kTubeMouth - Vec2(0, 80), "SyringeHint");
    syringe.hint = lab.manager.handhint;
    syringe.hint3 = addDragHint(lab.hints, home, kBenchAt + Vec2(kReagentX[1], kReagentsY + 60), "SyringeToTubesHint");
    lab.manager.hint3 = syringe.hint3;
    // It rides on the syringe, which is upside down by then.
    syringe.hint4 = addTapHint(*syringe.moveableGO, {0, -10}, "DropHint");
    syringe.hint4->angle = 180;
    return syringe;
}

void addClock(const Lab& lab) {
    Node& clock =
        addImage(lab.canvas, {.art = "ward/lab/stopwatch", .at = kClockAt, .name = "Stopwatch", .shown = false}).node();
    lab.manager.Timer = clock;
    lab.manager.timerSlide = clock.add<PositionTween>(kClockAt + Vec2(400, 0), kClockAt,
                                                      TweenTiming{.duration = 0.5s, .ease = Ease::OutBack});
    Node& needle = addImage(clock, {.art = "ward/lab/stopwatch_needle", .name = "StopwatchNeedle"}).node();
    auto& turn = needle.add<AngleTween>(0.F, -360.F, TweenTiming{.duration = 1.2s, .ease = Ease::InOutSine});
    turn.disable();
    lab.manager._needleTweenRotate = turn;
}

void addResultPopup(Node& hud, GameManagerScript& manager, SwitchNextScene& switcher) {
    const StepPopup popup = addStepPopup(hud, {.name = "ResultPopup", .title = "Your blood group"});
    // The drop beside the group that the test found, written large, over the result in words.
    addImage(popup.panel, {.art = "ward/lab/blood_friend", .at = kFriendAt, .scale = 0.85F});
    Node& badge = addImage(popup.panel, {.art = "ward/lab/group_badge", .at = kBadgeAt, .scale = 0.9F}).node();
    addText(badge, {.at = {0, -4}, .size = 76, .colour = kCoral, .name = "BloodGroup"}).node().add<BloodGroupBadge>();
    // Narrower than the panel's sparkles stand apart, so that no line of the result runs over one.
    manager.bloodText = addText(popup.panel, {.at = {0, -26}, .size = 29, .width = 470, .name = "BloodText"});
    popup.next.onClick(switcher, &SwitchNextScene::switchtoGP4Scene);
    manager.finalPopup = popup.root;
}

} // namespace

void buildBloodGroupTest(Node& root) {
    Node& canvas = Canvas::create(root);
    addLabRoom(canvas);
    addImage(canvas, {.art = "ward/lab/blood_group_walls"});
    auto& manager = root.addChild("BloodGroupTest").add<GameManagerScript>();
    const Lab lab{canvas, canvas.addChild("Bench", kBenchAt), canvas.addChild("Hints"), manager};
    InjectionTool& syringe = addSyringe(lab, addTestTube(lab));
    addRack(lab, syringe);
    addClock(lab);
    SwitchNextScene& switcher = addSceneSwitcher(root);
    addResultPopup(addLevelHud(root).canvas, manager, switcher);
}

} // namespace scenes
