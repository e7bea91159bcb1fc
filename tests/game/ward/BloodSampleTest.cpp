/*
 * Plays the blood-sample scenes with taps and drags and checks how each step arms the next. The
 * wrist's scene goes from the fist to the veins, the swab, the syringe, the bottle, the bag and at
 * last the cotton, while the arm's scene begins with the belt. The fixture's helpers bring a scene
 * to a given step, partly by play and partly by arming a tool through its script. Its own frame
 * step also notes when a watched condition first holds, so that a delay can be measured from a
 * moment that falls inside a drag.
 */
#include "fixtures/Fixtures.h"
#include "game/ward/bloodsample/CottonRubTool.h"
#include "game/ward/bloodsample/CottonTool.h"
#include "game/ward/bloodsample/GamePlay2Manager.h"
#include "game/ward/bloodsample/bloodBottleTool.h"

namespace support {
namespace {

using autoplay::point;

class BloodSample : public RealGame {
protected:
    /// Notes the time at which `condition` first holds, while the test goes on.
    void watchFor(std::function<bool()> condition) {
        watched_ = std::move(condition);
        // Forgets the time of an earlier watch; otherwise the new condition would never be looked
        // at, because a noted time ends the watching.
        seenAt_.reset();
    }
    /// Since then.
    Seconds sinceSeen() const { return Seconds(world().clock.time() - seenAt_.value()); }

    // The last argument is the variant flag: true goes with the arm's scene and false with the
    // wrist's. One test below mixes the two on purpose.
    void openArm(int patient = 3) { open("GamePlay2", patient, true); }
    void openWrist(int patient = 3) { open("WristGamePlay2", patient, false); }

    /// In the wrist's scene, where the hand asks for its tap by itself.
    void makeFist() {
        tap(at("HandTap"));
        // The fist's last frame comes about 1.11 s after the tap (0.51 s, then three times 0.2 s),
        // and VeinArea is there to be tapped by then.
        run(1.2s);
    }
    /// The wrist's scene up to the swab.
    void veinsOut() {
        openWrist();
        // The hand's prompt is missing when the scene opens and has come up after a second.
        run(1s);
        makeFist();
        tapVeins(9);
    }
    void tapVeins(int times) {
        // VeinArea disappears with the ninth tap, so a scene has no use for more than nine in
        // total.
        for (int tapped = 0; tapped < times; ++tapped) tap(at("VeinArea"));
    }
    /// Takes the tool over its stain from the side, and in and out of it `entries` times, holding on.
    void rubInto(const std::string& tool, const std::string& stain, int entries) {
        // Tools are armed some time after the step before them, so the press has to wait until
        // this one takes touches.
        runUntil([&] { return at(tool).isTouchable(); });
        hand.press(*at(tool).position());
        const Vec2 spot = *at(stain).position();
        hand.moveTo(spot + Vec2(200, -150));
        for (int entry = 0; entry < entries; ++entry) {
            // One entry is a move out to 90 beside the stain's centre and a move back onto it. On
            // the swab an entry is worth 0.08: five give 0.4 and twelve give 0.96.
            hand.moveTo(spot + Vec2(90, 0));
            hand.moveTo(spot);
        }
    }
    void step() override {
        // The frame runs first, so the time noted is the clock's at the end of the first frame in
        // which the condition holds. Later frames leave it alone.
        RealGame::step();
        if (watched_ && !seenAt_ && watched_()) seenAt_ = world().clock.time();
    }
    static float opacity(const std::string& name) { return getNode(name).get<Image>().opacity; }
    static bool touchable(const std::string& name) { return at(name).isTouchable(); }

    /// From the wrist's first frame to the needle in and the bottle armed, by script calls.
    bloodBottleTool& needleIn() {
        // Arming the syringe by script skips the swab, so this works straight after the scene
        // opens as well as after the veins are out.
        the<SyrengeTool>().canMoveEnable();
        drag(at("Syringe"), at("SyrengeColl"));
        // The push after the needle has snapped into place takes about one second, and the bottle
        // is armed at its end.
        run(1.1s);
        return the<bloodBottleTool>();
    }

private:
    std::function<bool()> watched_;
    // Empty until the watched condition has held; asking for the time since then throws while it
    // is empty.
    std::optional<double> seenAt_;
};

TEST_F(BloodSample, NineTapsBringOutTheVeinsAndArmTheSwab) {
    // Two patients whose veins are drawn at different scales but need the same number of taps.
    for (const auto& [patient, veinScale] : std::array{std::pair{3, 1.F}, std::pair{4, 0.68F}}) {
        openWrist(patient);
        EXPECT_FALSE(findNode("TapHere"));
        run(1s);
        EXPECT_TRUE(findNode("TapHere"));
        makeFist();
        EXPECT_FLOAT_EQ(getNode("Veins").scale.x, veinScale);
        for (int taps = 1; taps <= 8; ++taps) {
            tapVeins(1);
            EXPECT_NEAR(opacity("Veins"), 0.1 * taps, 1e-5);
        }
        EXPECT_FALSE(touchable("Swab"));
        EXPECT_FALSE(findNode("VeinSparkles"));

        // Eight taps have brought the opacity to 0.8 in steps of 0.1; the ninth goes straight to
        // 1, removes the tap area and arms the swab.
        tapVeins(1);
        EXPECT_FLOAT_EQ(opacity("Veins"), 1);
        EXPECT_TRUE(findNode("VeinSparkles"));
        EXPECT_FALSE(findNode("VeinArea"));
        EXPECT_TRUE(findNode("SwabHint"));
        EXPECT_TRUE(touchable("Swab"));
    }
}

// Opened by name, a scene may get the other variant's flag: it still starts with its own first step.
TEST_F(BloodSample, EachSceneStartsWithItsOwnFirstStepWhicheverVariantTheRouteMeant) {
    for (const auto& [scene, flag] : {std::pair{"WristGamePlay2", true}, std::pair{"WristGamePlay2", false},
                                      std::pair{"GamePlay2", true}, std::pair{"GamePlay2", false}}) {
        SCOPED_TRACE(fmt::format("{} with the flag {}", scene, flag));
        const bool wrist = std::string_view(scene) == "WristGamePlay2";
        open(scene, 4, flag);
        // Whichever prompt belongs to the scene has come up by now, so one look tells which first
        // step was started.
        run(1.1s);
        EXPECT_EQ(findNode("TapHere") != nullptr, wrist) << "the hand asks for its tap";
        EXPECT_EQ(findNode("BeltHint") != nullptr, !wrist) << "the belt's hint";
    }
}

TEST_F(BloodSample, TheFistClosesFrameByFrameAndOnlyOnce) {
    openWrist(2);
    run(1.1s);
    auto& hand = the<TapOnHandScript>();
    // Patients are numbered from 1 and these lists from 0, so patient 2 is found at index 1.
    const auto frames = hand.SprChar.at(1);
    const auto shows = [&](int frame) { return hand.CharacterImg.at(1)->picture == frames.at(frame); };
    hand.TapHandFunction();
    // The second call comes at once, while the first is still closing the hand, and must not
    // disturb the frames' timing.
    hand.TapHandFunction();
    for (int frame = 1; frame <= 4; ++frame) {
        EXPECT_FALSE(shows(frame));
        // The checks fall at 0.51, 0.71, 0.91 and 1.11 s. The extra hundredth in the first wait
        // carries through, so each look comes just after its picture has changed.
        run(frame == 1 ? 0.51s : 0.2s);
        EXPECT_TRUE(shows(frame)) << frame;
    }
    EXPECT_TRUE(findNode("VeinArea"));
    // Arming the hand again once the fist is made must not bring the prompt back.
    hand.TapOnHandEnable();
    EXPECT_FALSE(findNode("TapHere"));
}

// Only the sample's own scene opens the hand and brings the cotton after the reverse tap; the reverse arming has no
// once-guard, so each arming takes one more tap.
TEST_F(BloodSample, AReverseTapElsewhereOnlyFadesTheVeinsAndEachReverseArmingTakesOneTap) {
    veinsOut();
    auto& script = the<TapOnHandScript>();
    // The scene that is open is still the wrist's; changing this number alone makes the script act
    // as it does in the injection scene.
    script.gamplayNum = CottonRubTool::kInjectionScene;
    // Frame 4 is the last one of the closing hand, the full fist.
    const auto fist = script.SprChar.at(2).at(4);
    for (int arming = 0; arming < 2; ++arming) {
        script.TapOnHandEnableReverse();
        EXPECT_TRUE(findNode("TapHere")) << arming;
        tap(at("HandTap"));
        EXPECT_FALSE(findNode("TapHere")) << arming;
        EXPECT_FALSE(script.handPressEnable) << arming;
    }
    // Longer than the 1.65 s or so by which the cotton can be taken in the sample's own scene, so
    // a cotton that was merely late would show up here.
    run(2.1s);
    EXPECT_EQ(opacity("Veins"), 0);
    EXPECT_EQ(opacity("cottonMedicine"), 0);
    EXPECT_EQ(script.CharacterImg.at(2)->picture, fist);
    EXPECT_FALSE(touchable("Cotton"));
    EXPECT_FALSE(findNode("CottonHint"));
}

TEST_F(BloodSample, ThirteenEntriesCompleteTheSwab) {
    veinsOut();
    auto& swab = the<CottonTool>();
    rubInto("Swab", "alcoholSwapColor", 12);
    // Twelve entries add up to a little under 1 in single precision.
    EXPECT_NEAR(swab.CottonAlpha, 0.96, 1e-5);
    EXPECT_TRUE(swab.canMove);
    EXPECT_TRUE(findNode("alcoholSwapColorRubbing"));

    // The thirteenth entry is made by hand, because the helper would wait and press anew while the
    // finger is still down.
    hand.moveTo(*at("alcoholSwapColor").position() + Vec2(90, 0));
    hand.moveTo(*at("alcoholSwapColor").position());
    EXPECT_FALSE(swab.canMove);
    EXPECT_TRUE(findNode("SwabSparkles"));
    EXPECT_FALSE(findNode("alcoholSwapColorRubbing"));
    hand.lift();
    EXPECT_NEAR(runUntil([] { return touchable("Syringe"); }).count(), 0.6, 0.05);
    EXPECT_TRUE(findNode("SyringeHint"));
}

TEST_F(BloodSample, ARubLetGoHalfwayGoesOnFromWhereItStopped) {
    veinsOut();
    auto& swab = the<CottonTool>();
    rubInto("Swab", "alcoholSwapColor", 5);
    hand.lift();
    // Let go before it is done, the swab glides back to its resting place, while the stain keeps
    // the 0.4 of five entries.
    run(0.3s);
    EXPECT_EQ(getNode("Swab").position, swab.stationartyPos);
    EXPECT_NEAR(opacity("alcoholSwapColor"), 0.4, 1e-5);

    // Five and seven make the twelve entries that are not quite enough. The single entry after
    // them can complete the swab only if the first five were kept.
    rubInto("Swab", "alcoholSwapColor", 7);
    EXPECT_TRUE(swab.canMove);
    hand.moveTo(*at("alcoholSwapColor").position() + Vec2(90, 0));
    hand.moveTo(*at("alcoholSwapColor").position());
    EXPECT_FALSE(swab.canMove);
    hand.lift();
}

TEST_F(BloodSample, TheBeltTightensOnceItHasSettledAndLoosensOnlyAfterTheBag) {
    openArm();
    run(1s);
    drag(at("Belt"), at("BeltColl"));
    const auto& belt = the<BeltFixTool>();
    EXPECT_EQ(getNode("Belt").position, getNode("BeltColl").position + BeltFixTool::kOnTarget);
    run(0.4s);
    // This tap comes about 0.4 s after the drop and is ignored; the same tap some 0.2 s later
    // tightens the belt.
    tap(at("BeltTap"));
    EXPECT_FALSE(findNode("TapHere"));
    run(0.2s);
    tap(at("BeltTap"));
    EXPECT_TRUE(findNode("TapHere"));
    EXPECT_FALSE(belt.beltStretchEnable);

    // Puts the belt into its loosening phase by script, without playing through the bottle and the
    // bag. The next tap then frees the syringe to be pulled out.
    the<BeltFixTool>().beltMoveBackEnable();
    tap(at("BeltTap"));
    EXPECT_TRUE(the<SyrengeTool>().syrengeMoveOutBool);
    EXPECT_TRUE(findNode("PullOutHint"));
    EXPECT_TRUE(findNode("BeltSparkles"));
}

TEST_F(BloodSample, NoHintIsLeftOverWhenTheBeltIsTakenBeforeItIsDue) {
    openArm();
    run(0.4s);
    drag(at("Belt"), at("BeltColl"));
    // Lets the moment pass at which the hint would have come up had the belt still been waiting.
    run(1s);
    EXPECT_FALSE(the<BeltFixTool>().canMove);
    EXPECT_FALSE(findNode("BeltHint"));
}

TEST_F(BloodSample, TheNeedleGoesInAtTheSpotsOfItsScene) {
    for (const bool arm : {true, false}) {
        arm ? openArm() : openWrist();
        const NeedleSpots& spots = arm ? SyrengeTool::kArm : SyrengeTool::kWrist;
        the<SyrengeTool>().canMoveEnable();
        // The syringe loses canMove when it snaps into place, which happens inside the drag, so
        // the second until the bottle is armed has to be timed from there.
        watchFor([] { return !the<SyrengeTool>().canMove; });
        drag(at("Syringe"), at("SyrengeColl"));
        EXPECT_EQ(getNode("Syringe").position, spots.snapped);
        runUntil([] { return touchable("Bottle"); });
        EXPECT_NEAR(sinceSeen().count(), 1, 0.02);
        EXPECT_FLOAT_EQ(getNode("Syringe").position.y, spots.pushedInY);
        EXPECT_TRUE(touchable("Bottle"));
        EXPECT_TRUE(findNode("BottleHint"));
    }
}

// The bottle stops taking touches when it is picked up, and the fill gives them back.
TEST_F(BloodSample, AFullBottleCanBeCarriedToTheBagOnceTheFingerHasLetGo) {
    openWrist();
    auto& bottle = needleIn();
    drag(at("Bottle"), at("BloodBottleColl"));
    EXPECT_EQ(getNode("Bottle").position, bloodBottleTool::kOnWristNeedle);
    EXPECT_FALSE(bottle.canMove);
    // Landing on the needle takes canMove away and the end of the fill gives it back, so this
    // waits for the bottle to be full.
    runUntil([&] { return bottle.canMove; });
    EXPECT_FLOAT_EQ(bottle.bloodfillingImg->fill(), 1);
    EXPECT_TRUE(findNode("BagHint"));

    // Dropped away from the bag, the full bottle glides back in about 0.31 s to its place on the
    // needle, not to where it was first picked up.
    drag(at("Bottle"), point({0, -200}));
    EXPECT_NEAR(runUntil([] { return touchable("Bottle"); }).count(), 0.31, 0.02);
    EXPECT_EQ(getNode("Bottle").position, bloodBottleTool::kOnWristNeedle);

    // Becoming a child of the bag's parent marks the moment of the hit; the needle can be pulled
    // out about 1.7 s after it.
    watchFor([] { return getNode("Bottle").parent()->name() == "MedicinebagParent"; });
    drag(at("Bottle"), at("MedicinebagParent"));
    runUntil([] { return the<SyrengeTool>().syrengeMoveOutBool; });
    EXPECT_NEAR(sinceSeen().count(), 1.7, 0.02);
    EXPECT_TRUE(findNode("PullOutHint"));
}

TEST_F(BloodSample, PullingTheNeedleOutLetsTheHandOpenAndBringsTheCotton) {
    veinsOut();
    needleIn();
    // Stands for the bottle and the bag being done, so that the needle can be pulled out at once.
    the<SyrengeTool>().syrengeMoveOutBool = true;
    tap(at("SyringeTap"));
    tap(at("SyringeTap"));
    EXPECT_FALSE(findNode("TapHere"));
    run(0.6s);
    EXPECT_TRUE(findNode("TapHere"));

    tap(at("HandTap"));
    const auto& cotton = getNode("Cotton");
    // Counted from the tap, the cotton cannot be taken at 1.25 s, its hint is there by 1.35 s, and
    // by 1.65 s it rests at x 0 and takes touches.
    run(1.25s);
    EXPECT_FALSE(touchable("Cotton"));
    run(0.1s);
    EXPECT_TRUE(findNode("CottonHint"));
    run(0.3s);
    EXPECT_EQ(cotton.position.x, 0);
    EXPECT_TRUE(touchable("Cotton"));
}

TEST_F(BloodSample, TheCottonEndsTheSampleButHandsOverInTheInjectionScene) {
    for (const int scene : {2, CottonRubTool::kInjectionScene}) {
        veinsOut();
        auto& cotton = the<CottonRubTool>();
        // Only the cotton's number changes. The hand's script keeps its own, which it needs in
        // order to bring the cotton in after the reverse tap.
        cotton.gamplayNum = scene;
        // The bottle merely serves as a tool that is not yet armed, so that the handover can be
        // seen on it.
        cotton.nextTool = the<bloodBottleTool>();
        cotton.nextToolHint = the<bloodBottleTool>().hint;
        the<TapOnHandScript>().TapOnHandEnableReverse();
        tap(at("HandTap"));
        rubInto("Cotton", "cottonMedicine", 13);
        hand.lift();
        EXPECT_FALSE(cotton.canMove);
        run(0.65s);
        EXPECT_EQ(touchable("Bottle"), scene == CottonRubTool::kInjectionScene);
        EXPECT_EQ(findNode("BottleHint") != nullptr, scene == CottonRubTool::kInjectionScene);
        run(1.3s);
        EXPECT_EQ(opacity("Fade"), 0);
        // The looks fall at 1.95 s and 2.2 s after the lift: the fade that ends the sample starts
        // between them, and in the injection scene it does not start.
        run(0.25s);
        EXPECT_EQ(opacity("Fade") > 0, scene != CottonRubTool::kInjectionScene);
    }
}

} // namespace
} // namespace support
