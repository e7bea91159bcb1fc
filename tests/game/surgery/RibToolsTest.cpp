/*
 * Tests the rib cage's tools, partly on small trays built in code and partly in the real Ribcage
 * scene. The built trays let a tool be played from its first drag to its hand-back without the
 * steps before it. In the scene, tests jump ahead by setting tool_no, which is the index in
 * tray.tools of the tool to serve, and then call BringTray or ZoomRib. Several of them measure how
 * long curr_tool takes to change, so the delays between steps are part of what is checked.
 */
#include "fixtures/Fixtures.h"
#include "game/shell/hud/countdown.h"
#include "game/surgery/frame/KneeRibViews.h"
#include "game/surgery/frame/PatientIntro.h"
#include "game/surgery/kneerib/Forceps.h"
#include "game/surgery/kneerib/RibBoneTools.h"
#include "game/surgery/kneerib/Scalpel.h"
#include "scenes/pieces/Basics.h"
#include "scenes/surgery/kneerib/CanvasTray.h"

namespace support {
namespace {

using namespace game::Kelvora;
using namespace scenes;

/// The rib's screws, drill and clip on a tray of their own, with two screw sites and the clip's target.
void buildFixings(Node& root) {
    Node& canvas = Canvas::create(root);
    auto& tray = root.addChild("Operation").add<ToolsManager_2>();
    fitOutTray(tray, {root, canvas, canvas});
    const CanvasToolLook look{.trayArt = "surgery/knee/needle_tray", .handArt = "surgery/knee/needle"};
    CanvasToolLook screwLook = look;
    CanvasToolLook drillLook = look;
    CanvasToolLook clipLook = look;
    screwLook.name = "Screws";
    drillLook.name = "Drill";
    clipLook.name = "Clip";
    auto& screws = addCanvasTool<G2_D_Screw>(*tray.tray, screwLook);
    auto& drill = addCanvasTool<G2_D_Drill>(*tray.tray, drillLook);
    // Added switched off, like the turning of the screws below, so nothing is animated before the
    // tools are used.
    drill.node().child(0).add<ScaleTween>(Vec2(1), Vec2(1.1F)).disable();
    auto& clip = addCanvasTool<G2_D_Clip>(*tray.tray, clipLook);
    for (const char* side : {"left", "right"}) {
        // The side is a plain character pointer, so it is compared as a std::string; comparing it
        // with the literal directly would compare addresses.
        const float x = side == std::string("left") ? -150 : 150;
        Node& site = canvas.addChild(std::string("screwColl_") + side, {x, 250});
        site.add<Collider>(Vec2(80, 80));
        Node& screw =
            addImage(site, {.art = "surgery/knee/knee_cap", .name = std::string("Screw_") + side, .shown = false})
                .node();
        screw.add<AngleTween>(0.F, 360.F).disable();
        site.addChild("Thread");
        addImage(site, {.art = "surgery/knee/stitch_mark", .name = "ScrewMark"});
        // Lies exactly on its screw site with a collider of the same size, so the drill goes to
        // the very spot where the screw went in.
        Node& drillSite = site.addChild(std::string("drillColl_") + side, {0, 0});
        drillSite.add<Collider>(Vec2(80, 80));
        addImage(drillSite, {.art = "surgery/knee/stitch_mark", .name = "DrillMark"});
    }
    Node& mask = canvas.addChild("Mask", {0, 0});
    mask.addChild("Ribs");
    // Starts as a sibling of the mask. The test later expects it to have become the mask's child,
    // which is why the drill is given both nodes.
    Node& target = canvas.addChild("ClipCollider", {0, 100});
    target.add<Collider>(Vec2(80, 80));
    addImage(target, {.art = "surgery/knee/implant_lower", .name = "ClipPicture", .shown = false});
    drill.clip_collider = target;
    drill.mask = mask;
    // The indexes here are the tool_no values that the test waits for: 1 after the screws, 2 after
    // the drill, 3 after the clip. The spare gives the clip something to hand over to.
    tray.tools = {screws.node(), drill.node(), clip.node(),
                  addCanvasToolNode(*tray.tray, {.name = "Spare", .trayArt = "surgery/knee/cotton_tray"})};
}

class RibFixings : public RealGame {
protected:
    ToolsManager_2& tray() { return the<ToolsManager_2>(); }

    void carry(const std::string& tool, const std::string& target) {
        // Screws and drill are each carried twice, and between the two they may be visible but not
        // armed, so the tag is checked as well. The touch test comes first and keeps the lookup
        // from being read while the tool is not there.
        runUntil([&] { return at(tool).isTouchable() && findNode(tool)->tag == kMoveToolTag; });
        hand.press(*at(tool).position());
        hand.moveTo(*at(target).position());
        run(0.1s);
        hand.lift();
    }
};

TEST_F(RibFixings, ScrewsInEitherOrderThenTheDrillTurnsEachAndTheClipGoesUnderTheMask) {
    open(buildFixings);
    tray().BringTray();
    carry("Screws", "screwColl_right");
    // The picture was added hidden, so finding it means that the screw has been shown.
    EXPECT_TRUE(findNode("Screw_right"));
    // One screw of two is in, so the tray must not move on yet.
    EXPECT_EQ(tray().tool_no, 0);
    carry("Screws", "screwColl_left");
    EXPECT_TRUE(findNode("Screw_left"));
    runUntil([this] { return tray().tool_no == 1; });

    carry("Drill", "drillColl_left");
    // The tag goes as soon as the drill is dropped on its site, which keeps it from being carried
    // off while it works.
    EXPECT_FALSE(findNode("Drill")->tag == kMoveToolTag);
    // It drills for 3 s and waits, armed, where it drilled.
    EXPECT_NEAR(runUntil([] { return findNode("Drill")->tag == kMoveToolTag; }).count(), 3.4, 0.15);
    EXPECT_EQ(tray().tool_no, 1);
    carry("Drill", "drillColl_right");
    runUntil([this] { return tray().tool_no == 2; });
    EXPECT_EQ(getNode("ClipCollider").parent()->name(), "Mask");
    // Like the forceps in the rib run, the tool at 1 does not bring the next one by itself.
    run(1.5s);
    // The clip is still absent 1.5 s after the hand-back, so the test has to call BringTray
    // itself.
    EXPECT_FALSE(findNode("Clip"));
    tray().BringTray();

    carry("Clip", "ClipCollider");
    EXPECT_TRUE(findNode("ClipPicture"));
    runUntil([this] { return tray().tool_no == 3; });
}

TEST_F(RibFixings, TheRibMarkerWaitsHalfASecondThenDrawsToTheRightAndHandsBackToTheRibTray) {
    open([](Node& root) {
        Node& canvas = Canvas::create(root);
        auto& tray = root.addChild("Operation").add<ToolsManager_2>();
        fitOutTray(tray, {root, canvas, canvas});
        auto& marker = addCanvasTool<G2_D_Marker>(
            *tray.tray, {.name = "Marker", .trayArt = "surgery/knee/needle_tray", .handArt = "surgery/knee/needle"});
        Image& line = addImage(canvas, {.art = "surgery/knee/cut", .at = {0, 0}});
        // Filling from the left edge makes a growing fill run to the right, the direction of the
        // strokes below.
        line.fillFrom = FillFrom::Left;
        line.setFill(0);
        marker.line = line;
        addSite(canvas, "MarkerCollider", {0, 200}, {-148, 70});
        makeTouchable(marker.node().child(0), {300, 300}).dragged.add(marker, &G2_D_Marker::Marker_Drag);
        tray.tools = {marker.node(),
                      addCanvasToolNode(*tray.tray, {.name = "Spare", .trayArt = "surgery/knee/cotton_tray"})};
    });
    tray().BringTray();
    drag(at("Marker"), at("MarkerCollider"));
    auto& marker = the<G2_D_Marker>();
    // Parked, but not yet ready to draw.
    hand.press(*at("MarkerInHand").position());
    // These strokes go the right way, so the line stays empty only because the half second after
    // parking is not over.
    for (int event = 0; event < 3; ++event) hand.moveTo(hand.position() + Vec2(2, 0));
    hand.lift();
    EXPECT_EQ(marker.line->fill(), 0);
    run(0.6s);
    EXPECT_NEAR(marker.node().worldAngle(), 140, 0.01);
    hand.press(*at("MarkerInHand").position());
    // A stroke the wrong way counts nothing, and makes the next event the first of this stroke.
    hand.moveTo(hand.position() - Vec2(30, 0));
    int events = 0;
    // The same 143 events as the knee's marker needs, about 0.007 of the line for each.
    for (; marker.line->fill() < 1 && events < 200; ++events) hand.moveTo(hand.position() + Vec2(2, 0));
    hand.lift();
    EXPECT_EQ(events, 143);
    run(1s);
    EXPECT_EQ(tray().tool_no, 1);
    EXPECT_EQ(marker.node().parent(), tray().tray.get());
}

class Ribcage : public RealGame {};

// The knee's tray fills the clock as the operation opens; the rib cage's goes on with what the level before left.
TEST_F(Ribcage, OnlyTheKneeStartsWithAFullTimer) {
    // The clock is set to 150 before each load, so a value near kFullTime must come from the
    // scene. The tolerance of 0.5 allows for the clock running during the short wait.
    for (const auto& [scene, expected] : {std::pair{"Knee", countdown::kFullTime}, {"Ribcage", 150.F}}) {
        launch();
        countdown::time = 150;
        world().scenes.load(scene);
        runToScene(scene);
        run(0.1s);
        EXPECT_NEAR(countdown::time, expected, 0.5F) << scene;
    }
}

TEST_F(Ribcage, AfterTheForcepsAndTheSticksSecondPassTheTrayWaitsAndTheZoomBringsTheNextTool) {
    open("Ribcage");
    auto& tray = the<ToolsManager_2>();
    // With either number the served tool must still be the current one after 1.5 s, longer than
    // the 1 s that the ordinary change below takes.
    for (const int finished : {1, 8}) {
        tray.tool_no = finished;
        tray.BringTray();
        tray.TrayBack();
        run(1.5s);
        EXPECT_EQ(tray.curr_tool.get(), tray.tools.at(finished).get()) << "after tool " << finished;
    }
    // An ordinary tool for comparison: once tool 2 goes back, tool 3 comes by itself after about 1
    // s.
    tray.tool_no = 2;
    tray.BringTray();
    tray.TrayBack();
    EXPECT_NEAR(runUntil([&] { return tray.curr_tool.get() == tray.tools.at(3).get(); }).count(), 1, 0.05);

    // Set back to 2 so that the zoom has a known tool to bring. It serves the tool at tool_no
    // itself, not the one after it.
    tray.tool_no = 2;
    the<RibSugery_Manager>().ZoomRib();
    EXPECT_NEAR(runUntil([&] { return tray.curr_tool.get() == tray.tools.at(2).get(); }).count(), 2.1, 0.05);
    EXPECT_TRUE(findNode("CloseUp"));
}

TEST_F(Ribcage, AfterTheSticksSecondPassTheForcepsClosingBringsTheNeedle) {
    open("Ribcage");
    auto& tray = the<ToolsManager_2>();
    tray.tool_no = 1;
    tray.BringTray();
    Node& half = tray.tools.at(1)->descendant("forcep_top");
    // The forceps were not played in this test, so the half that closes is shown by hand.
    half.show();
    run(1s);
    // Changed only after the forceps have been served; with 9 set earlier, BringTray would have
    // brought the needle itself.
    tray.tool_no = 9;
    half.get<G2_D_ForcepCollision>().StrecherBack();
    EXPECT_NEAR(runUntil([&] { return tray.curr_tool.get() == tray.tools.at(9).get(); }).count(), 4.6, 0.05);
    EXPECT_EQ(tray.curr_tool->tag, kMoveToolTag);
}

TEST_F(Ribcage, ThePatientBlinksUntilTheScalpelComesAndThenSleepsWithClosedEyes) {
    open("Ribcage");
    auto& lids = the<CharEye_Can>().node().get<Image>();
    // The lids' image is live while the eyes are closed. One blink is seen to begin and to end,
    // which proves that the patient is awake before the scalpel comes.
    runUntil([&] { return lids.isLive(); }, 4s);
    runUntil([&] { return !lids.isLive(); }, 1s);

    the<ToolsManager_2>().BringTray();
    runUntil([&] { return the<G2_D_Knife>().node().isActive() && lids.isLive(); }, 3s);
    // Eight looks half a second apart cover 4 s, the time within which the first blink had to
    // come, while a blink lasts less than 1 s.
    for (int check = 0; check < 8; ++check) {
        run(0.5s);
        ASSERT_TRUE(lids.isLive()) << "after " << (check + 1) * 0.5 << " s";
    }
}

TEST_F(Ribcage, TheSawsRingsGoWithTheCutAndAPressAfterItShowsOnlyTheSideStillToCut) {
    open("Ribcage");
    auto& tray = the<ToolsManager_2>();
    tray.tool_no = 3;
    the<RibSugery_Manager>().ZoomRib();
    auto& saw = tray.tools.at(3)->get<G2_D_Grinder>();
    // The saw can be current or armed while the tray is still moving, so the press also waits
    // until it can be touched.
    runUntil([&] { return tray.curr_tool.get() == &saw.node() && saw.isArmed() && at("Saw").isTouchable(); });

    hand.press(*at("Saw").position());
    // A small lift off the tray, away from both sites, is enough to bring up the rings for the two
    // sides.
    hand.moveTo(hand.position() + Vec2(0, 40));
    run(0.1s);
    EXPECT_TRUE(findNode("LeftCutHint"));
    EXPECT_TRUE(findNode("RightCutHint"));
    hand.moveTo(*at("grinderColl_left").position());
    // The saw loses its arming when it meets the side, with the finger still down; the rings are
    // checked at that moment, before the lift.
    runUntil([&] { return !saw.isArmed(); }, 1s);
    EXPECT_FALSE(findNode("LeftCutHint")) << "the cut is under way";
    EXPECT_FALSE(findNode("RightCutHint"));
    hand.lift();

    // Waits for the cut to finish and the saw to be armed again, since a press during the cut
    // would not test the rings.
    runUntil([&] { return saw.isArmed() && at("Saw").isTouchable(); }, 5s);
    hand.press(*at("Saw").position());
    hand.moveTo(hand.position() + Vec2(0, 40));
    run(0.1s);
    EXPECT_FALSE(findNode("LeftCutHint")) << "that side is cut";
    EXPECT_TRUE(findNode("RightCutHint"));
    hand.lift();
}

} // namespace
} // namespace support
