/*
 * Plays the injection scene from the veins or the waiting syringe to the plaster that ends it. The
 * syringe is dipped into the bottle, filled by upward strokes on its plunger, carried to the arm
 * and emptied by more such strokes; after that the cotton and then the plaster take over. The
 * fixture's helpers build on one another, and the tests wait on the syringe's own flags to learn
 * which phase it is in. The last test presses pause close to the scene change and checks that the
 * game still gets through.
 */
#include "fixtures/Fixtures.h"
#include "game/ward/injection/GamePlay4Manager.h"
#include "game/ward/injection/InjectionToolScript.h"
#include "game/ward/injection/SaniplastTool.h"

namespace support {
namespace {

using Syringe = InjectionToolScript;

// The helpers form a chain in which each runs the one before it: dipping, filling, injecting,
// rubbing. The first opens the scene anew, so calling any of them starts over from the beginning.
class Injection : public RealGame {
protected:
    Syringe& syringe() { return the<Syringe>(); }

    /// Drags the plunger's thumb by up to `steps` moves of `by` each, and lets go as soon as `enough` holds.
    void stroke(
        int steps, Vec2 by, const std::function<bool()>& enough = [] { return false; }) {
        runUntil([] { return autoplay::at("Thumb").isTouchable(); });
        hand.press(*at("Thumb").position());
        // The condition is asked before each move, so the stroke ends with the move that finished
        // the job and the finger lifts there.
        for (int i = 0; i < steps && !enough(); ++i) hand.moveTo(hand.position() + by);
        hand.lift();
    }

    /// Up to the syringe standing in the bottle, its plunger live.
    void dipIntoBottle(int patient = 4) {
        open("GamePlay4", patient);
        // Works at once only for patients without the vein taps, such as the default one; the
        // others find the syringe still asleep.
        drag(at("Syringe"), at("MedicineTray"));
        runUntil([&] { return syringe().injectionHandleBool; });
    }

    void fill() {
        dipIntoBottle();
        while (syringe().fillMedicineBool) stroke(20, {0, 6});
        // A full syringe cannot be dragged straight away; it takes touches again a little later.
        runUntil([&] { return syringe().toolRaycast->acceptsTouches; });
    }

    void rubAndPutOnThePlaster() {
        inject();
        runUntil([] { return autoplay::at("Cotton").isTouchable(); });
        hand.press(*at("Cotton").position());
        const Vec2 site = *at("cottonMedicine").position();
        // The moves alternate between 80 to the left and 80 to the right of the stain, so each one
        // after the first crosses it completely.
        for (int pass = 0; pass < 14; ++pass) hand.moveTo(site + Vec2(pass % 2 == 0 ? -80 : 80, 0));
        hand.lift();
        ASSERT_TRUE(findNode("CottonSparkles"));
    }

    void inject() {
        fill();
        drag(at("Syringe"), at("InjectionColl"));
        runUntil([&] { return syringe().injectionHandleBool; });
        while (syringe().insertBool) stroke(20, {0, 6}, [this] { return !syringe().insertBool; });
    }
};

TEST_F(Injection, TheFistPatientsTapOutTheirVeinsBeforeTheSyringeWakes) {
    open("GamePlay4", 3);
    auto& manager = the<GamePlay4Manager>();
    EXPECT_FALSE(syringe().toolRaycast->acceptsTouches);
    run(1.1s);
    tap(at("HandTouch"));
    for (int press = 1; press <= 8; ++press) {
        tap(at("VeinTaps"));
        EXPECT_NEAR(manager.vein->opacity, 0.1 * press, 1e-4);
        EXPECT_FALSE(syringe().toolRaycast->acceptsTouches);
    }
    // The opacity stands at 0.8 after eight taps. The ninth sets it to 1, takes the tap area away
    // and wakes the syringe.
    tap(at("VeinTaps"));
    EXPECT_EQ(manager.vein->opacity, 1);
    EXPECT_TRUE(findNode("VeinSparkles"));
    EXPECT_FALSE(findNode("VeinTaps"));
    EXPECT_TRUE(syringe().toolRaycast->acceptsTouches);
    // Called directly because nothing is left to tap. The count stays at 8: the finishing tap does
    // not raise it, and neither does a call after it.
    manager.tap7Times();
    EXPECT_EQ(manager.tapCount, 8);
}

TEST_F(Injection, TheOthersHaveTheSyringeAtOnceAndNoVeins) {
    for (const int patient : {1, 4, 5}) {
        open("GamePlay4", patient);
        EXPECT_TRUE(syringe().toolRaycast->acceptsTouches) << patient;
        EXPECT_TRUE(findNode("SyringeHint")) << patient;
        EXPECT_FALSE(findNode("TapHere")) << patient;
        // Time enough for a prompt or a fade to have started, if these patients had one.
        run(3s);
        EXPECT_EQ(the<GamePlay4Manager>().vein->opacity, 0) << patient;
    }
}

TEST_F(Injection, NinetySevenUpwardMovesFillTheSyringeAndDownwardOnesDoNothing) {
    dipIntoBottle();
    // The first move is measured against the bottom of the screen, so only it counts.
    stroke(40, {0, -6});
    EXPECT_EQ(syringe().injectionHandle->position.y, Syringe::kPushedIn - Syringe::kPlungerStep);
    // A press lands on the plunger with no move; the first move of the drag only begins it.
    stroke(60, {0, 6});
    EXPECT_NEAR(syringe().injectionHandle->position.y, Syringe::kPushedIn - 60 * Syringe::kPlungerStep, 2);
    EXPECT_TRUE(syringe().fillMedicineBool);
    while (syringe().fillMedicineBool) stroke(10, {0, 6});
    // Filling ends with the plunger at -58.25 and the fluid at 0.97, which agrees with
    // ninety-seven moves worth a hundredth each.
    EXPECT_NEAR(syringe().injectionHandle->position.y, -58.25, 1e-3);
    EXPECT_NEAR(syringe().fluidFill->scale.y, 0.97, 1e-3);
}

TEST_F(Injection, StrokesFromWhereTheHintsStartWorkThePlungerAllTheWay) {
    const auto strokeFromTheStart = [this](const std::function<bool()>& working) {
        // Read once per phase, so every stroke presses where the thumb stood at first, even after
        // the plunger has moved away from there.
        const auto start = *at("Thumb").position();
        // Thirty strokes of twenty moves are far more than are needed; the limit lets a plunger
        // that no longer answers fail the test rather than hang it.
        for (int strokes = 0; strokes < 30 && working(); ++strokes) {
            hand.press(start);
            for (int i = 0; i < 20; ++i) hand.moveTo(hand.position() + Vec2(0, 6));
            hand.lift();
        }
    };
    dipIntoBottle();
    strokeFromTheStart([this] { return syringe().fillMedicineBool; });
    ASSERT_FALSE(syringe().fillMedicineBool);

    runUntil([&] { return syringe().toolRaycast->acceptsTouches; });
    drag(at("Syringe"), at("InjectionColl"));
    runUntil([&] { return syringe().injectionHandleBool; });
    strokeFromTheStart([this] { return syringe().insertBool; });
    EXPECT_TRUE(syringe().toolFinishBool);
}

TEST_F(Injection, AFilledSyringeDroppedOffTargetWaitsBesideTheArm) {
    fill();
    drag(at("Syringe"), autoplay::point({300, -120}));
    EXPECT_NEAR(runUntil([&] { return syringe().toolRaycast->acceptsTouches; }).count(), 0.31, 0.02);
    // Once filled, the syringe no longer returns to its first place but to one beside the arm,
    // ready for another try.
    EXPECT_EQ(syringe().node().position, Syringe::kParked);
    EXPECT_TRUE(syringe().moveableGO->isActive());
    EXPECT_TRUE(findNode("ToArmHint"));
}

TEST_F(Injection, TheInjectionEmptiesTheSyringeAndArmsTheCottonASecondLater) {
    inject();
    // Emptying runs the filling backwards: the plunger ends where it stood before the first
    // stroke, and the fluid is down to nothing.
    EXPECT_NEAR(syringe().injectionHandle->position.y, Syringe::kPushedIn, 1e-3);
    EXPECT_NEAR(syringe().fluidFill->scale.y, 0, 1e-3);
    EXPECT_NEAR(runUntil([] { return getNode("Cotton").get<Image>().acceptsTouches; }).count(), 1.0, 0.03);
    EXPECT_EQ(getNode("InjectionRedPoint").get<Image>().colour.a, 1);
}

TEST_F(Injection, ThePatientWincesAWhileAfterTheNeedleGoesIn) {
    fill();
    drag(at("Syringe"), at("InjectionColl"));
    // The wince is timed from the moment the plunger can be pressed: not yet there at 2.4 s, there
    // at 2.6 s and gone again by 5.1 s.
    runUntil([&] { return syringe().insertBool; });
    const auto wincing = [] { return getNode("Pain").get<Image>().isLive(); };
    run(2.4s);
    EXPECT_FALSE(wincing());
    run(0.2s);
    EXPECT_TRUE(wincing());
    // On the face of the patient who is sitting there, beside that face's own smile.
    EXPECT_NO_THROW((void)getNode("Pain").parent()->descendant("Smile"));
    run(2.5s);
    EXPECT_FALSE(wincing());
}

TEST_F(Injection, ThePlasterTakesOnlyThePunctureAndEndsTheScene) {
    rubAndPutOnThePlaster();

    auto& plaster = the<SaniplastTool>();
    drag(at("Plaster"), at("MedicineTray"));
    EXPECT_TRUE(plaster.canMove);
    // Gives the plaster, dropped in the wrong place, time to get back before it is picked up
    // again.
    run(0.5s);
    drag(at("Plaster"), at("InjectionRedPoint"));
    EXPECT_FALSE(plaster.canMove);
    run(0.35s);
    EXPECT_EQ(plaster.node().position, getNode("InjectionRedPoint").position + SaniplastTool::kOffPoint);
    EXPECT_NEAR(plaster.node().scale.x, 0.8, 1e-3);
    EXPECT_TRUE(findNode("PlasterSparkles"));
    // The hit came a little before the drag ended.
    EXPECT_NEAR((0.35s + runToScene("FinalScreen")).count(), 3.4, 0.12);
}

TEST_F(Injection, APauseJustBeforeTheSceneChangesCannotHoldTheGameBehindTheFade) {
    // The pause freezes the game a moment after its button; the fade can cover the popup in that moment.
    for (const Seconds delay : {2.2s, 2.25s, 2.3s, 2.35s, 2.4s}) {
        rubAndPutOnThePlaster();
        auto& plaster = the<SaniplastTool>();
        runUntil([] { return autoplay::at("Plaster").isTouchable(); });
        hand.press(*at("Plaster").position());
        hand.moveTo(*at("InjectionRedPoint").position());
        // Waits for the hit with the finger still down, so that the delay is counted from the hit
        // and the lift right after it.
        runUntil([&] { return !plaster.canMove; });
        hand.lift();
        run(delay);
        // The fade may already cover the button. Then nothing is pressed, and the pass only checks
        // that the scene changes as usual.
        if (autoplay::at("PauseButton").isTouchable()) hand.tap(*at("PauseButton").position());
        EXPECT_NO_THROW(runToScene("FinalScreen", 5s)) << delay.count();
        // A time scale of 1 shows that no pause is left over to freeze the next scene.
        EXPECT_EQ(world().clock.timeScale, 1) << delay.count();
    }
}

} // namespace
} // namespace support
