/*
 * Plays the knee operation with a scripted finger and checks how the tray, tools, hints and timer
 * answer. The fixture opens the scene and waits for an armed first tool; its helpers then take
 * tools to their sites, stroke with them or tap them, and one long helper chains these up to the
 * syringe. Progress is read from the tray: tool_no rises as tools are handed back, curr_tool is
 * the one served, and the tag kMoveToolTag marks a tool as ready to be moved. Two of the tests
 * skip the scene and build a small tray of their own.
 */
#include "fixtures/Fixtures.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"
#include "game/surgery/frame/WaitingHint.h"
#include "game/surgery/kneerib/FluidTools.h"
#include "game/surgery/kneerib/Forceps.h"
#include "game/surgery/kneerib/Needles.h"
#include "game/surgery/kneerib/Scalpel.h"
#include "game/surgery/kneerib/Sticks.h"
#include "scenes/pieces/Basics.h"
#include "scenes/surgery/kneerib/CanvasTray.h"

namespace support {
namespace {

using namespace game::Kelvora;

class Knee : public RealGame {
protected:
    ToolsManager_knee& tray() { return the<ToolsManager_knee>(); }

    // Returns once the tray serves a tool tagged for moving. That is not yet the end of the tray's
    // slide, so whoever presses a tool next still has to wait until it can be touched.
    void openKnee(bool fromTheHub = false) {
        launch();
        Kelvora::OperationRoute::cameFromHub = fromTheHub;
        world().scenes.load("Knee");
        runToScene("Knee");
        tap(at("Knee"));
        runUntil([this] { return tray().curr_tool && tray().curr_tool->tag == kMoveToolTag; });
    }

    /// Strokes from the spot until the condition holds.
    void stroke(const std::string& spot, Vec2 by, const std::function<bool()>& done) {
        // Each pass is a full press, move and lift, with the spot looked up afresh because the
        // tool may have moved since the last one. The condition is read after the lift.
        runUntil([&] {
            hand.press(*at(spot).position());
            hand.moveTo(hand.position() + by);
            hand.lift();
            return done();
        });
    }

    /// Takes a tool to its target and holds it there for a moment, as a player would.
    void carry(const autoplay::Spot& tool, const autoplay::Spot& target) {
        runUntil([&] { return tool.isTouchable(); });
        hand.press(*tool.position());
        hand.moveTo(target.position().value());
        // Time passes with the tool over its target before the finger lifts, so the game gets
        // frames in which the two overlap.
        run(0.1s);
        hand.lift();
    }

    // Asks for at least the count, so it also returns at once when the tray has already gone past
    // it.
    void handedBack(int count) {
        runUntil([&] { return tray().tool_no >= count; }, 20s);
    }

    /// Drags a two-site tool to both of its sites and presses it at each.
    template <class Tool>
    void dose(const std::string& tool, const std::string& sites) {
        for (const char* site : {"_lower", "_upper"}) {
            // The tool may not be out yet on the first round, and on the second it may still be on
            // its way back; a missing script and an unarmed one are both waited for.
            runUntil([] {
                const Tool* script = findComponent<Tool>();
                return script && script->isArmed();
            });
            carry(at(tool), at(sites + site));
            run(0.3s);
            // It is home again, armed, or already put away by the tray.
            const auto home = [] {
                const Tool* script = findComponent<Tool>();
                return !script || script->isArmed();
            };
            runUntil([&] {
                const autoplay::Spot parked = at(tool == "Dropper" ? "DropperBulb" : "SyringeInHand");
                // Checking for home first keeps a tap from landing on a tool that is already armed
                // again. Otherwise the parked tool is tapped about every 0.3 s until it has given
                // its dose and left the site.
                if (!home() && parked.isTouchable()) hand.tap(*parked.position());
                run(0.3s);
                return home();
            });
        }
    }

    /// Plays every step up to the syringe's hand-back, with time enough for the test's slow fingers.
    void playToTheSyringe() {
        openKnee();
        // Must come after openKnee, because the knee's tray fills the clock when the operation
        // opens and would overwrite a value set earlier.
        countdown::time = 10 * countdown::kFullTime;
        carry(at("Scalpel"), at("KnifeCollider"));
        stroke("ScalpelInHand", {0, -420}, [&] { return tray().tool_no >= 1; });
        // Both halves have to be placed before the retractor counts as handed back, hence two
        // carries for one step of tool_no. The saw, by contrast, is two separate entries in the
        // tray, one for each bone.
        carry(at("Retractor"), at("forcepColl_right"));
        carry(at("Retractor"), at("forcepColl_left"));
        handedBack(2);
        carry(at("Stick"), at("StickCollider"));
        stroke("StickPlaced", {-150, 0}, [&] { return tray().tool_no >= 3; });
        carry(at("Tweezer"), at("TweezerCollider"));
        handedBack(4);
        carry(at("Saw"), at("GrinderCollider_lower"));
        handedBack(5);
        carry(at("LowerImplant"), at("LowerBone"));
        handedBack(6);
        carry(at("Saw"), at("GrinderCollider_upper"));
        handedBack(7);
        carry(at("UpperImplant"), at("UpperBone"));
        handedBack(8);
        dose<G1_D_Dropper>("Dropper", "DropperCollider");
        handedBack(9);
        dose<G1_D_Injection>("Syringe", "InjectionCollider");
        handedBack(10);
    }
};

TEST_F(Knee, OnlyTheStickAndTheImplantPartsStayWhenTheNextToolComes) {
    openKnee();
    ToolsManager_knee& knee = tray();
    for (int next = 1; next < static_cast<int>(knee.tools.size()); ++next) {
        // Showing all tools again on each pass means that a hidden one was hidden by this
        // BringTray, not by an earlier pass.
        for (const Ref<Node>& tool : knee.tools) tool->show();
        knee.tool_no = next;
        knee.BringTray();
        // The tool looked at is the one before next: 3 stands for index 2, the stick, while 6 and
        // 8 stand for indexes 5 and 7, the lower and upper implant.
        const bool kept = next == 3 || next == 6 || next == 8;
        EXPECT_EQ(knee.tools.at(next - 1)->isShown(), kept) << "bringing tool " << next;
        EXPECT_EQ(knee.curr_tool->tag, kMoveToolTag) << "bringing tool " << next;
    }
}

TEST_F(Knee, EachRetractorHalfThatWaitsInTheTrayHasAHandToItsSpot) {
    openKnee();
    carry(at("Scalpel"), at("KnifeCollider"));
    stroke("ScalpelInHand", {0, -420}, [&] { return tray().tool_no >= 1; });
    runUntil([] { return findComponent<G1_D_Forcep>(); });
    auto& forceps = the<G1_D_Forcep>();
    const auto handShows = [&] {
        runUntil([&] { return forceps.node().tag == kMoveToolTag && findNode("RetractorHint"); }, 3s);
    };
    {
        // Both checks run through the same lambda, so the trace tells which half failed. The inner
        // block ends this trace before the second one starts.
        SCOPED_TRACE("the first half");
        handShows();
    }
    carry(at("Retractor"), at("forcepColl_right"));
    // Ties the next check to the time after the first half has landed, so that it cannot pass on
    // the hand shown before.
    runUntil([&] { return forceps.hasRightCollided; });
    // The first half stays in the wound; the second still waits in the tray.
    SCOPED_TRACE("the second half");
    handShows();
}

TEST_F(Knee, AfterTheSyringeOnlyTheSticksSecondDragBringsTheNeedle) {
    playToTheSyringe();
    ToolsManager_knee& knee = tray();
    // Stops the test here if the hint is missing, since the next line reads through the pointer.
    ASSERT_TRUE(findNode("StickSlideHint"));
    EXPECT_FALSE(findNode("StickSlideHint")->get<DragHintRect>().isRightToLeft) << "the way back is to the right";
    // Three seconds is more than twice the 1.35 s that the needle takes once the stick is dragged,
    // so a needle that came by itself would be noticed.
    run(3s);
    EXPECT_NE(knee.curr_tool.get(), knee.tools.at(10).get());

    runUntil([] { return at("StickPlaced").isTouchable(); });
    hand.press(*at("StickPlaced").position());
    hand.moveTo(hand.position() + Vec2(150, 0));
    // The finger stays down during the wait, so it is the drag that brings the needle, not the
    // release.
    const Seconds taken = runUntil([&] { return knee.curr_tool.get() == knee.tools.at(10).get(); });
    hand.lift();
    EXPECT_NEAR(taken.count(), 1.35, 0.1);
    EXPECT_EQ(knee.tools.at(10)->tag, kMoveToolTag);
    EXPECT_FALSE(findNode("StickSlideHint"));
}

TEST_F(Knee, ANeedleLetGoBetweenStitchesPointsItsHandAtTheNextPoint) {
    playToTheSyringe();
    runUntil([] { return at("StickPlaced").isTouchable(); });
    hand.press(*at("StickPlaced").position());
    hand.moveTo(hand.position() + Vec2(150, 0));
    // tool_no has already reached 10 in playToTheSyringe, so what this really waits for is the
    // needle's script to appear.
    runUntil([&] { return tray().tool_no >= 10 && findComponent<G1_D_Needle>(); });
    hand.lift();
    auto& needle = the<G1_D_Needle>();
    const auto handPointsAt = [this](const std::string& point) {
        runUntil([] { return findNode("NeedleHint"); }, 5s);
        // Compares the ring inside the hint, not the hint's root, because the ring is the part
        // that marks the target.
        const Vec2 to = findNode("NeedleHint")->descendant("RingHint").worldPosition();
        EXPECT_LT(length(to - findNode(point)->worldPosition()), 0.01F) << point;
    };
    handPointsAt("Stitch0");
    // Round by the side, so that the top point is the first one that it meets.
    runUntil([] { return at("Needle").isTouchable(); });
    hand.press(*at("Needle").position());
    hand.moveTo(*at("Stitch0").position() + Vec2(350, 0));
    hand.moveTo(*at("Stitch0").position());
    hand.lift();
    runUntil([&] { return needle.sewed == 1 && needle.node().tag == kMoveToolTag; });
    // Let go where it was re-armed, it goes home; the hand then shows the next point, not the one sewn.
    needle.EndDrag();
    handPointsAt("Stitch1");
}

TEST_F(Knee, AToolTakenAgainJustAfterAMissStaysInTheHand) {
    openKnee();
    auto& knife = the<G1_D_Knife>();
    runUntil([] { return at("Scalpel").isTouchable(); });
    hand.press(*at("Scalpel").position());
    hand.moveTo({-250, 0});
    hand.lift();
    run(0.1s);
    hand.press(*at("Scalpel").position());
    hand.moveTo(hand.position() + Vec2(0, 40));
    // Outlasts the trip home that the first miss began: the same 0.4 s is enough, at the end of
    // the test, for the knife to be home and armed. A return left running would hide the tool in
    // the hand by now.
    run(0.4s);
    EXPECT_TRUE(knife.moving_tool->isShown());
    EXPECT_TRUE(knife.canMove);
    hand.lift();
    run(0.4s);
    EXPECT_FALSE(knife.moving_tool->isShown());
    EXPECT_TRUE(knife.isArmed());
}

TEST_F(Knee, TheWaySlidesFromTheTrayOnlyWhileTheToolRestsInTheTrayAndTheTrayIsIn) {
    openKnee();
    const auto wayShown = [] { return findNode("ScalpelHint") != nullptr; };
    // Gives the hint a frame to react to the armed tool, so that its absence is due to the moving
    // tray.
    step();
    EXPECT_FALSE(wayShown()) << "armed, but the tray is still sliding in";
    runUntil([this] { return trayIsIn(*tray().tray); });
    step();
    EXPECT_TRUE(wayShown());
    hand.press(*at("Scalpel").position());
    hand.moveTo({-250, 0});
    run(0.1s);
    EXPECT_FALSE(wayShown()) << "in the hand";
    hand.lift();
    run(0.5s);
    EXPECT_TRUE(wayShown()) << "home again after a miss";
    tray().TrayBack();
    run(0.3s);
    EXPECT_FALSE(wayShown()) << "the tray is on its way out";
}

TEST_F(Knee, TheCutTakesOneStepForEachDownwardDragEventHoweverFar) {
    openKnee();
    drag(at("Scalpel"), at("KnifeCollider"));
    run(0.3s);
    auto& knife = the<G1_D_Knife>();
    hand.press(*at("ScalpelInHand").position());
    hand.moveTo(hand.position() + Vec2(0, 30));
    run(0.1s);
    // Upward movement must leave the cut at zero, so the count below starts from an empty line.
    EXPECT_EQ(knife.line->fill(), 0);

    int events = 0;
    while (knife.line->fill() < 0.83F && events < 200) {
        // Moves alternate between 1 and 9 units down. Reaching 0.83 in 157 events means about
        // 0.0053 for each, whatever its length; a fill that followed distance would not grow
        // evenly. The limit of 200 ends the loop if the fill stops growing.
        hand.moveTo(hand.position() - Vec2(0, events % 2 == 0 ? 1 : 9));
        ++events;
    }
    hand.lift();
    EXPECT_EQ(events, 157);
    run(1s);
    EXPECT_EQ(tray().tool_no, 1);
}

TEST_F(Knee, TheKneeZoomsInOnceSoATapAfterTheEndLeavesTheTrayOut) {
    openKnee();
    tray().GameplayEnd();
    run(1.5s);
    // The knee may already refuse touches, which is just as good; if it does take the tap, the
    // tray must still stay out.
    if (at("Knee").isTouchable()) tap(at("Knee"));
    run(2.5s);
    EXPECT_FLOAT_EQ(tray().tray->position.x, UiToolTray::kTrayOutX);
}

TEST_F(Knee, FromTheHubTheDoneButtonGoesBackThroughTheLoadingSceneWithAFullTimer) {
    openKnee(true);
    tray().GameplayEnd();
    runUntil([] { return at("NextButton").isTouchable(); });
    // The progress is stored by the time the button can be tapped; IS_PLAYED_ONCE and the refilled
    // clock are checked after the tap.
    EXPECT_EQ(MyUtils::GetInt(Kelvora::MyConstants::GAMEPLAY_NO), 4);
    EXPECT_TRUE(MyUtils::GetBool(Kelvora::MyConstants::KNEE_PLAYED));
    // Runs the clock low first, so that a full timer afterwards can only come from a refill.
    countdown::time = 20;
    run(1s);
    tap(at("NextButton"));
    // Looks just after the tap, well before the loading scene arrives about 0.7 s later.
    run(0.05s);
    EXPECT_TRUE(MyUtils::GetBool(Kelvora::MyConstants::IS_PLAYED_ONCE));
    EXPECT_EQ(countdown::time, countdown::kFullTime);
    EXPECT_NEAR(runToScene("LoadingScene").count(), 0.7, 0.1);
    EXPECT_EQ(MyUtils::GetInt(Kelvora::MyConstants::GAMEPLAY_NO), 4);
}

/// A tray with one tool of the test's own, and a spare for it to hand back to.
template <class Tool>
Tool& addLoneTool(Node& root, const std::function<void(Node& canvas, Tool& tool)>& fitOut) {
    using namespace scenes;
    Node& canvas = Canvas::create(root);
    auto& tray = root.addChild("Operation").add<ToolsManager_knee>();
    // Has to come before the tool is added, because the tool is placed under tray.tray.
    fitOutTray(tray, {root, canvas, canvas});
    auto& tool = addCanvasTool<Tool>(
        *tray.tray, {.name = "Lone", .trayArt = "surgery/knee/needle_tray", .handArt = "surgery/knee/needle"});
    fitOut(canvas, tool);
    Node& spare = addCanvasToolNode(*tray.tray, {.name = "Spare", .trayArt = "surgery/knee/cotton_tray"});
    // The order gives the indexes: the tool under test is 0 and the spare 1, so a hand-back shows
    // as tool_no going from 0 to 1.
    tray.tools = {tool.node(), spare};
    return tool;
}

TEST_F(Knee, TheKneeMarkerDrawsDownwardsAndHandsBackToTheKneeTray) {
    open([](Node& root) {
        addLoneTool<G1_D_Marker>(root, [](Node& canvas, G1_D_Marker& marker) {
            Image& line = scenes::addImage(canvas, {.art = "surgery/knee/cut", .at = {0, 0}});
            line.fillFrom = FillFrom::Top;
            line.setFill(0);
            marker.line = line;
            scenes::addSite(canvas, "MarkerCollider", {0, 200}, {40, 135});
            // The drawing drag is taken from the tool's first child, not from the tool node that
            // is carried to the site.
            scenes::makeTouchable(marker.node().child(0), {300, 300}).dragged.add(marker, &G1_D_Marker::Marker_Drag);
        });
    });
    the<ToolsManager_knee>().BringTray();
    drag(at("Lone"), at("MarkerCollider"));
    run(0.3s);
    auto& marker = the<G1_D_Marker>();
    EXPECT_FLOAT_EQ(marker.node().worldAngle(), 30);
    hand.press(*at("LoneInHand").position());
    hand.moveTo(hand.position() + Vec2(0, 30));
    int events = 0;
    // Filling the whole line in 143 events makes a step of about 0.007 for each.
    for (; marker.line->fill() < 1 && events < 200; ++events) hand.moveTo(hand.position() - Vec2(0, 2));
    hand.lift();
    EXPECT_EQ(events, 143);
    run(1s);
    EXPECT_EQ(the<ToolsManager_knee>().tool_no, 1);
    // Being the tray's child again shows that the marker has left the site where it was parked.
    EXPECT_EQ(marker.node().parent(), the<ToolsManager_knee>().tray.get());
}

TEST_F(Knee, TheSecondKneeNeedleSewsSevenPointsThenShowsTheBandageAndHandsBack) {
    open([](Node& root) {
        using namespace scenes;
        Node& canvas = Canvas::create(root);
        auto& tray = root.addChild("Operation").add<ToolsManager_knee>();
        fitOutTray(tray, {root, canvas, canvas});
        Node& icon = addCanvasToolNode(*tray.tray, {.name = "SewTray", .trayArt = "surgery/knee/needle_tray"});
        Node& needleNode = addImage(icon, {.art = "surgery/knee/needle", .name = "SecondNeedle"}).node();
        needleNode.tag = kMoveToolTag;
        needleNode.add<Collider>(Vec2(60, 60));
        auto& needle = needleNode.add<G1_D_NeedleCollision>();
        makeTouchable(needleNode, {150, 150}).dragged.add(needle, &G1_D_NeedleCollision::Drag);
        // The needle sits inside the tray icon, and drags on either one reach the same script. The
        // first stitch is made by dragging the icon, the later ones by dragging the needle itself.
        icon.add<TouchEvents>().dragged.add(needle, &G1_D_NeedleCollision::Drag);
        for (int index = 0; index < G1_D_NeedleCollision::kStitches; ++index) {
            Node& point = canvas.addChild(fmt::format("Point{}", index), {-240 + 80.F * index, 250});
            point.tag = SutureNeedle::kStitchTag;
            point.add<Collider>(Vec2(50, 50));
            // Added first so that it is child 0, which the check at the end reads; the mark
            // becomes child 1.
            addImage(point, {.art = "surgery/knee/stitch", .shown = false});
            addImage(point, {.art = "surgery/knee/stitch_mark"});
        }
        needle.bandage_colliders = addHidden(canvas, "Bandages");
        tray.tools = {icon, addCanvasToolNode(*tray.tray, {.name = "Spare", .trayArt = "surgery/knee/cotton_tray"})};
    });
    the<ToolsManager_knee>().BringTray();
    drag(at("SewTray"), at("Point0"));
    for (int index = 1; index < G1_D_NeedleCollision::kStitches; ++index) {
        // After a stitch the needle has to be armed again before the next drag can count.
        runUntil([] { return findNode("SecondNeedle")->tag == kMoveToolTag; });
        drag(at("SecondNeedle"), at(fmt::format("Point{}", index)));
    }
    // The bandages exist from the start but hidden, so finding them here means that they have been
    // shown.
    runUntil([] { return findNode("Bandages") != nullptr; });
    EXPECT_EQ(the<G1_D_NeedleCollision>().sewed, 7);
    for (int index = 0; index < G1_D_NeedleCollision::kStitches; ++index)
        EXPECT_TRUE(getNode(fmt::format("Point{}", index)).child(0).isShown());
    run(0.6s);
    EXPECT_EQ(the<ToolsManager_knee>().tool_no, 1);
}

} // namespace
} // namespace support
