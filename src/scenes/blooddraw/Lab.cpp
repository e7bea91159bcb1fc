/*
 * Builds the lab, where the syringe is filled at the stand bottle and emptied onto a glass slide,
 * which then goes into the analyser. The hint sweeps list these steps in that order. The bench,
 * slide and syringe stand on the stage, while the results and the popup that leads on belong to
 * the HUD. The touch tools are given the syringe and the results view, and the buttons call back
 * into them.
 */
#include "game/blooddraw/SlideDrips.h"
#include "scenes/blooddraw/BloodDrawScenes.h"
#include "scenes/blooddraw/Syringe.h"
#include "scenes/pieces/Buttons.h"
#include "scenes/pieces/Effects.h"
#include "scenes/pieces/Motion.h"
#include "scenes/pieces/Popups.h"

namespace scenes {
namespace {

using namespace blooddraw;

/// Far enough left for the syringe at rest, whose barrel lies to the right of its needle, to fit.
constexpr Vec2 kStageAt{-120, -400};
constexpr Vec2 kSlideAt{-132, 28};
/// On the counter, beside the stand.
constexpr Vec2 kAnalyserAt{245, 490};
constexpr Vec2 kFingertip{100, -60};
/// How far above the slide the needle's tip is while it empties.
constexpr float kDripHeight = 128;

// The drops fall almost straight down and live just long enough to reach the slide. The slowest
// and shortest-lived fall about 38 + 64 = 102 units, the fastest and longest-lived about 54 + 76 =
// 130, against a kDripHeight of 128. A change to speed, life, gravity or that height upsets the
// match.
ParticleStyle blooddrops() {
    return {.pictures = {"blooddraw/lab/blood_drop"},
            .rate = 6,
            .area = {4, 0},
            .direction = {268, 272},
            .speed = {70, 90},
            .life = {0.55F, 0.6F},
            .size = {0.4F, 0.46F},
            .gravity = {0, -420}};
}

void addBench(const Room& room) {
    Node& bench = room.stage.addChild("Bench");
    addImage(bench, {.art = "blooddraw/lab/stand_bottle", .at = {-95, 505}, .name = "StandBottlePicture"});
    addDropTarget(bench, "StandBottle", {-45, 440}, {190, 190});

    auto& analyser = addDropTarget(bench, "machineGlass", kAnalyserAt, {200, 200});
    addImage(analyser.node(), {.art = "blooddraw/lab/analyser", .at = {0, -20}, .name = "AnalyserPicture"});
    // This picture is on the target's own node and starts disabled, because the slide is not in
    // the analyser yet.
    auto& inside = analyser.node().add<Image>(Picture("blooddraw/lab/slide_inside"));
    inside.disable();
}

void addSlide(const Room& room, Node& holder) {
    Image& glass = addImage(holder, {.art = "blooddraw/lab/slide", .at = kSlideAt, .name = "glass"});
    glass.acceptsTouches = true;
    // The glass starts locked and with its collider off, although its dragging is already wired
    // up.
    game::kTrayTags.lock(glass.node());
    glass.node().add<Collider>(Vec2(150, 80)).disable();
    glass.node().add<game::CollisionCheck>();
    takesDrags(glass.node(), room.tools);
    Image& blood = addImage(glass.node(), {.art = "blooddraw/lab/blood_spot", .name = "blood"});
    // At scale zero no blood shows on the clean glass. The same node is handed to SlideDrips below
    // as its spot.
    blood.node().setScale(0);
    blood.node().add<Collider>(Vec2(90, 70));

    // The syringe drips from above the slide, where it is held while it empties.
    Particles& drops = addEffect(glass.node(), "Drops", {0, kDripHeight}, blooddrops());
    // This is turned off before the node is shown, or showing it would start the drops at once.
    drops.playOnEnable = false;
    drops.node().show();
    drops.node().add<game::SlideDrips>().spot = blood.node();
}

void addResults(const Room& room) {
    Popup view = addPopup(room.hud, {.name = "BloodTestView", .title = "Healthy blood!"});
    addImage(view.panel, {.art = "blooddraw/lab/cells", .at = {0, 40}});
    Button& done = addButton(view.panel, {.name = "BackButton", .icon = "tick", .base = "big_green", .at = {0, -190}});
    done.onClick(room.tools, &game::TouchTools::BackButtonTestingScene);
    // The only thing to do here: it pulses like the way on.
    pulse(done.node());
    room.tools.BloodParticleTesting = view.root;

    // The wrapper keeps the popup out of sight by its zero scale, not by hiding it. Its tween is
    // disabled until the popup is due, so the popup's own root can be shown right away.
    Node& popup = room.hud.addChild("Popup");
    popup.setScale(0);
    popup.add<ScaleTween>(Vec2(0, 0), Vec2(1, 1), TweenTiming{.duration = 0.4s, .ease = Ease::OutBack}).disable();
    Popup next = addPopup(popup, {.name = "NextPopup", .title = "Sample checked!", .picture = "ui/popup/happy_star"});
    next.root.show();
    addNextButton(next.panel, {0, kPopupButtonsY}).onClick(room.tools, &game::TouchTools::CallGamePlay4);
}

} // namespace

void buildBloodDrawLab(Node& root) {
    // Taking kFingertip away puts the finger on the spot: for (200, 10) the hand itself is at
    // (100, 70). In the sweeps, adding kPlungerPull draws the plunger out and subtracting it
    // pushes the plunger in.
    const Room room =
        addRoom(root, {.background = "blooddraw/rooms/lab",
                       .stageAt = kStageAt,
                       .fingertip = kFingertip,
                       .hintFrom = Vec2(200, 10) - kFingertip,
                       .hintTo = Vec2(-60, 470) - kFingertip,
                       .sweeps = {
                           {{-205, 745}, {"plunger", kPlungerGrip}, {"plunger", kPlungerGrip + kPlungerPull}},
                           {{-225, 38}, {"movingInjection", kSyringeGrip}, {"glass"}},
                           {{-242, 344}, {"plunger", kPlungerGrip}, {"plunger", kPlungerGrip - kPlungerPull}},
                           {{55, 265}, {"glass"}, {"machineGlass"}},
                       }});
    addBench(room);
    Node& holder = room.stage.addChild("Holder");
    addSlide(room, holder);
    // Added after the slide in the same holder, the syringe is drawn in front of it.
    Node& syringe = addSyringe(holder, room.tools,
                               {.name = "movingInjection",
                                .at = {99, 10},
                                .scale = 0.75F,
                                .fluid = "blooddraw/syringe/blood",
                                .plungerDrag = &game::TouchTools::injectionFillingDrag});
    room.tools.movingInjectionGp1 = syringe;
    room.tools.Tool1 = syringe;
    syringe.addChild("InjectionSound").add<AudioSource>("blooddraw/draw_up");
    addResults(room);
    bringHintsToFront(room);
}

} // namespace scenes
