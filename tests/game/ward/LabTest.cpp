/*
 * Plays the blood lab scenes as a finger would, dragging tools and tapping, and checks the scene's
 * nodes, fields and timings after simulated time has run. The Lab tests follow the blood: the
 * syringe is filled, then emptied onto the slide or dropped into the test tubes. The GermHunt
 * tests begin at the cell view and place the magnifier on a germ to arm the matching tool. Steps
 * depend on order, so a test waits until a tool accepts touches before it drags that tool again.
 */
#include "fixtures/Fixtures.h"
#include "game/shell/state/StaticVariables.h"
#include "game/ward/lab/BloodGroup.h"
#include "game/ward/lab/GameManagerScript.h"
#include "game/ward/lab/GermHunt.h"
#include "game/ward/lab/GermTools.h"
#include "game/ward/lab/InjectionTool.h"
#include "game/ward/lab/bloodSampleGlassTool.h"

namespace support {
namespace {

using game::InjectionTool;

// The first two columns are the arguments of bloodGroupFor, the rest what it must return. For
// example, 2 and 1 give "O+", with clumping in tubes 0 and 1.
TEST(BloodGroups, EachPairOfDrawsGivesItsGroupAndItsClumpingTubes) {
    struct Row {
        int tubes, which;
        std::string_view name;
        int num1, num2;
    };
    // With one clumping tube, num2 is -1, which matches no tube index. With two, num1 is the lower
    // index.
    const std::array<Row, 6> rows{{
        {1, 0, "A+", 0, -1},
        {1, 1, "B+", 1, -1},
        {1, 2, "AB+", 2, -1},
        {2, 0, "B-", 0, 2},
        {2, 1, "O+", 0, 1},
        {2, 2, "A-", 1, 2},
    }};
    for (const Row& row : rows) {
        const game::BloodGroup group = game::bloodGroupFor(row.tubes, row.which);
        EXPECT_EQ(group.name, row.name);
        EXPECT_EQ(group.num1, row.num1) << row.name;
        EXPECT_EQ(group.num2, row.num2) << row.name;
    }
}

// The helpers act on whatever scene is open, so a test calls open() before it uses them.
class Lab : public RealGame {
protected:
    /// Strokes along the syringe, `by` at a time, until the syringe says it is done.
    void stroke(Vec2 by, const std::function<bool()>& done) {
        // The condition is asked before each stroke, so a plunger already at its mark gets none.
        // The limit of 20 turns a stuck syringe into a failed assertion instead of an endless
        // loop.
        for (int strokes = 0; strokes < 20 && !done(); ++strokes) {
            // The place is read again for each stroke, so the finger still lands on the plunger if
            // it has moved. With a `by` of (0, 240) the finger goes from 120 below the middle to
            // 120 above it.
            const Vec2 middle = *at("PlungerArea").position();
            hand.press(middle - by / 2.F);
            hand.moveTo(middle + by / 2.F);
            hand.lift();
        }
        ASSERT_TRUE(done());
    }

    // Drags the syringe to the source and pulls upward until toolUseFirst turns false, which marks
    // the end of the fill. The reference returned belongs to the open scene, so it must not be
    // used after another scene is opened.
    InjectionTool& fill(const std::string& source) {
        run(2.5s);
        drag(at("Syringe"), at(source));
        run(1.5s);
        auto& syringe = the<InjectionTool>();
        stroke({0, 240}, [&] { return !syringe.toolUseFirst; });
        return syringe;
    }
};

// A first short pull and its return are checked by hand, then the ordinary strokes finish the fill
// from wherever the handle was left.
TEST_F(Lab, TheFillEndsOnTheFirstEventThatBringsThePlungerToItsMarkAndOnlyUpwardMovesCount) {
    open("GamePlay3", 3, false);
    run(1s);
    drag(at("Syringe"), at("StandBottle"));
    run(1.5s);
    auto& syringe = the<InjectionTool>();

    const Vec2 middle = *at("PlungerArea").position();
    hand.press(middle);
    hand.moveTo(middle + Vec2(0, 100));
    const float pulled = syringe.injectionHandle->position.y;
    // The handle's y falls as the syringe fills, so a pull leaves it below the empty mark.
    EXPECT_LT(pulled, InjectionTool::kEmptyAt);
    hand.moveTo(middle);
    // Bringing the finger back down must leave the handle exactly where it was, hence an exact
    // comparison.
    EXPECT_EQ(syringe.injectionHandle->position.y, pulled);
    hand.lift();

    stroke({0, 240}, [&] { return !syringe.toolUseFirst; });
    // From 40, 79 steps of 1.25.
    EXPECT_FLOAT_EQ(syringe.injectionHandle->position.y, -58.75F);
    // The blood grows by 0.01 a step: 79 steps make 0.79.
    EXPECT_NEAR(syringe.blood->scale.y, 0.79, 1e-4);
    // The tube loses 0.002 a step: 79 steps take 0.158 and leave 0.842.
    EXPECT_NEAR(syringe.bloodInTestTube->fill(), 1 - 79 * 0.002, 1e-4);
}

TEST_F(Lab, TheSlideTakesTheFilledSyringeAtTheFirstTryAndTheEmptySyringeArmsTheSlide) {
    open("GamePlay3", 2, false);
    InjectionTool& syringe = fill("StandBottle");
    // The filled syringe can't be dragged at once; a drag begun before it accepts touches would
    // not move it.
    runUntil([&] { return syringe.toolRaycast->acceptsTouches; });
    EXPECT_TRUE(findNode("SyringeToSlideHint"));

    drag(at("Syringe"), at("glass"));
    // Being held by the slide shows in two flags: the syringe can no longer be dragged, and its
    // plunger now waits to be pushed.
    EXPECT_FALSE(syringe.canMove);
    EXPECT_TRUE(syringe.injectionInsertBool);
    run(1s);
    // A negative y strokes downward, which empties the syringe; injectionInsertBool turns false at
    // the end.
    stroke({0, -240}, [&] { return !syringe.injectionInsertBool; });
    // The drop on the glass ends at the same 0.79 that the syringe's blood reached in the fill.
    EXPECT_NEAR(syringe.bloodInGlass->scale.x, 0.79, 1e-4);
    // runUntil returns the time it waited, so this also limits how long the slide takes to arm.
    EXPECT_LT(runUntil([] { return the<game::bloodSampleGlassTool>().toolRaycast->acceptsTouches; }), 1s);
    EXPECT_TRUE(findNode("SlideHint"));
}

TEST_F(Lab, TheCellViewOpensASecondAfterTheSlideIsInTheAnalyser) {
    open("GamePlay3", 4, false);
    InjectionTool& syringe = fill("StandBottle");
    runUntil([&] { return syringe.toolRaycast->acceptsTouches; });
    drag(at("Syringe"), at("glass"));
    run(1s);
    stroke({0, -240}, [&] { return !syringe.injectionInsertBool; });
    runUntil([] { return the<game::bloodSampleGlassTool>().toolRaycast->acceptsTouches; });

    drag(at("Slide"), at("machineGlass"));
    // The slide meets the slot a few frames before the drag ends.
    EXPECT_NEAR(runUntil([] { return findNode("CellView") != nullptr; }).count(), 1, 0.12);
    // The slide ends at a fixed offset from the slot, not where the finger let go, so the
    // positions must match exactly.
    EXPECT_EQ(getNode("Slide").position, getNode("machineGlass").position + game::bloodSampleGlassTool::kInSlot);
}

TEST_F(Lab, AFingerThatWasDownBeforeTheSyringeWasArmedAgainDoesNotSendItHome) {
    open("BloodTest3", 4, false);
    InjectionTool& syringe = fill("TestTube");
    runUntil([&] { return syringe.canMove && syringe.toolRaycast->acceptsTouches; });
    drag(at("Syringe"), at("fluid1"));
    run(0.7s);
    tap(at("PlungerArea"));

    // Once the syringe is back in its tray, a finger takes hold of it and is still down when it is armed again.
    run(1.6s);
    // The finger has to come down while the syringe is still locked; if it were armed already, the
    // test would prove nothing.
    ASSERT_FALSE(syringe.canMove);
    const Vec2 inTray = *at("PlungerArea").position();
    hand.press(inTray);
    hand.moveTo(inTray + Vec2(0, 40));
    runUntil([&] { return syringe.canMove; });
    hand.lift();
    // Lifting the old finger must not count as the end of a missed drag, which would make the
    // syringe deaf to touches while it glides home.
    EXPECT_TRUE(syringe.toolRaycast->acceptsTouches);

    // And takes it at once to the next tube.
    drag(at("Syringe"), at("fluid2"));
    run(0.7s);
    tap(at("PlungerArea"));
    // The second tube must be counted within 5 s; the first was counted by the tap above.
    EXPECT_NO_THROW(runUntil([&] { return syringe.count == 2; }, 5s));
}

class GermHunt : public RealGame {
protected:
    // Shows the cell view's panel directly, so that no test here has to fill a syringe or carry a
    // slide first.
    void SetUp() override {
        open("GamePlay3", 5, false);
        run(0.1s);
        the<game::bloodSampleGlassTool>().BloodParticlesPanel->show();
        // It pops up.
        run(0.5s);
    }

    Node& magnifier() { return getNode("Magnifier"); }
    /// As if it had been steered there.
    void findAt(const std::string& germ) { magnifier().position = getNode(germ).position; }
    // Despite its name, this number rises with each germ removed. It is a static of GermTool, so
    // the antiseptic, the laser and the dropper all add to one count.
    int removed() const { return game::GermTool::remainingBacteria; }
};

TEST_F(GermHunt, AHeldStickTakesTheMagnifierAcrossTheViewInAboutOneAndAHalfSeconds) {
    magnifier().position = {game::MagnifierSteering::kLeft, -300};
    const Vec2 stick = *at("Joystick").position();
    hand.press(stick);
    hand.moveTo(stick + Vec2(90, 0));
    // The stick is pressed once and then held still, so the whole crossing comes from steering
    // frame by frame.
    const Seconds crossing = runUntil([&] { return magnifier().position.x >= game::MagnifierSteering::kRight; });
    EXPECT_NEAR(crossing.count(), 1.5, 0.1);

    // It stops one step beyond its limit, with the stick still pushed; standing still, it calls for the hand again.
    EXPECT_FALSE(findNode("SteerHint"));
    run(game::SteerHint::kPatience + 0.1s);
    // The 6 units allow for the last step, which may pass the limit before the magnifier stops.
    EXPECT_LT(magnifier().position.x, game::MagnifierSteering::kRight + 6);
    EXPECT_TRUE(findNode("SteerHint"));
    hand.lift();
}

TEST_F(GermHunt, TheCountRisesGermByGermAndThePopupOpensFourSecondsAfterTheDropperIsSqueezed) {
    const auto armed = [](const game::WardTool& tool) { return tool.toolRaycast->acceptsTouches; };
    findAt("pimple");
    runUntil([&] { return armed(the<game::AnticepticTool>()); });
    drag(at("Antiseptic"), at("pimple"));
    runUntil([&] { return removed() == 1; });
    // The stick is enabled again only some time after a germ is gone, and the next search starts
    // from there.
    runUntil([&] { return the<game::joyStickController>().isJoyStickEnable; });

    auto& laser = the<game::LaserTool>();
    // Each with another bacterium that its laser is not to take, off the way from the dock to the right one.
    for (const auto& [bacterium, other] : {std::pair{1, 3}, {3, 2}, {2, 1}}) {
        const std::string name = "bacteria" + std::to_string(bacterium);
        findAt(name);
        runUntil([&] { return armed(laser); });
        EXPECT_EQ(laser.currentBacteria, bacterium);
        // The laser takes the bacterium that was found and no other.
        drag(at("Laser"), at("bacteria" + std::to_string(other)));
        // A miss must not use up the laser: it stays movable, glides home and is armed for the
        // second try.
        EXPECT_TRUE(laser.canMove) << name;
        runUntil([&] { return armed(laser); });
        drag(at("Laser"), at(name));
        // Read after the drag has ended, so the removal must come later than the drop itself; a
        // count that rose during the drag would leave the wait below unmet.
        const int before = removed();
        runUntil([&] { return removed() == before + 1; });
        runUntil([&] { return the<game::joyStickController>().isJoyStickEnable; });
    }
    // One germ went to the antiseptic and three to the laser.
    EXPECT_EQ(removed(), 4);

    findAt("dropperGerm");
    runUntil([&] { return armed(the<game::DropperTool>()); });
    drag(at("Dropper"), at("dropperGerm"));
    // The dropper's germ counts as soon as the dropper reaches it, before the bulb is squeezed.
    EXPECT_EQ(removed(), 5);
    EXPECT_EQ(getNode("Counter").descendant("Text").get<Text>().text, "5/5");
    run(0.5s);
    tap(at("DropperBulb"));
    // The tap counts as the finger comes down, a few frames before the tap ends.
    EXPECT_NEAR(runUntil([] { return findNode("GermsGonePopup") != nullptr; }).count(), 4, 0.12);
}

TEST_F(GermHunt, NothingOfTheDropperTakesTouchesWhileItGlidesHomeFromAMiss) {
    auto& laser = the<game::LaserTool>();
    // These two counts and the shown germ put the hunt at its last stage, as though the antiseptic
    // and the three lasers had been used.
    laser.bacteriaCount = 3;
    the<game::maskCollideWithGerms>().toolCount = 2;
    the<game::maskCollideWithGerms>().DropperGerm->show();
    run(0.1s);
    findAt("dropperGerm");
    runUntil([] { return the<game::DropperTool>().toolRaycast->acceptsTouches; });

    // This point is away from the germ, so the drop is a miss and the dropper starts home.
    drag(at("Dropper"), autoplay::point({200, -200}));
    run(0.1s);
    EXPECT_FALSE(at("Dropper").isTouchable());
    // The bulb is checked by itself because it takes its own taps; one during the glide could
    // squeeze a dropper that is on no germ.
    EXPECT_FALSE(at("DropperBulb").isTouchable());
    runUntil([] { return at("Dropper").isTouchable(); });
    drag(at("Dropper"), at("dropperGerm"));
    run(0.5s);
    tap(at("DropperBulb"));
    EXPECT_NEAR(runUntil([] { return findNode("dropperGerm") == nullptr; }).count(), 0.9, 0.12);
}

TEST_F(Lab, TheDrawnGroupIsKnownFromTheFirstFrameItsTubesClumpAfterTheThirdDropAndTheResultShowsIt) {
    open("BloodTest3", 3, false);
    auto& test = the<game::GameManagerScript>();
    // No time has run since the scene opened, so the group must be drawn and shared by then.
    EXPECT_EQ(game::StaticVariables::BloodType, test.bloodTypeText);
    bool isAGroup = false;
    // The draw is random, so all three groups with that number of clumping tubes are tried. Name
    // and both tube numbers must match in the same row: "B-" with tubes 0 and 1 would fail.
    for (int which = 0; which < 3; ++which) {
        const game::BloodGroup group = game::bloodGroupFor(test.totalBloodResult, which);
        isAGroup |= group.name == test.bloodTypeText && group.num1 == test.num1 && group.num2 == test.num2;
    }
    EXPECT_TRUE(isAGroup) << test.bloodTypeText;

    InjectionTool& syringe = fill("TestTube");
    // From the tray, each tube lies beyond those before it.
    for (const int tube : {1, 2, 3}) {
        runUntil([&] { return syringe.canMove && syringe.toolRaycast->acceptsTouches; });
        drag(at("Syringe"), at("fluid" + std::to_string(tube)));
        // The tap counts only once the syringe has settled on the tube.
        run(0.3s);
        tap(at("PlungerArea"));
        // The first tap starts the test of this tube and the second ends it.
        EXPECT_TRUE(syringe.isInTesting);
        run(0.4s);
        tap(at("PlungerArea"));
        EXPECT_FALSE(syringe.isInTesting);
    }
    const Seconds toPopup = runUntil([] { return findNode("ResultPopup") != nullptr; });
    EXPECT_EQ(syringe.count, 3);
    // Only the tubes the group names may show clumps: for "A+" tube 0 alone, for "A-" tubes 1 and
    // 2.
    for (int tube = 0; tube < 3; ++tube)
        EXPECT_EQ(test.bloodShow.at(tube)->isShown(), tube == test.num1 || tube == test.num2) << tube;
    // The drop takes 2.2 s; then the clock runs.
    EXPECT_NEAR(toPopup.count(), 2.2 + game::GameManagerScript::kPopupAfter.count(), 0.1);
    EXPECT_THAT(getNode("BloodText").get<Text>().text, testing::HasSubstr("your blood group is " + test.bloodTypeText));
    // Beside the words, the badge shows the same group large.
    EXPECT_EQ(getNode("BloodGroup").get<Text>().text, test.bloodTypeText);
}

} // namespace
} // namespace support
