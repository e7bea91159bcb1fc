/*
 * Plays the blood draw scenes by touches, frames and direct calls, then checks nodes, stored
 * preferences and the statics of StaticVariables. Tests of a whole run go from the main menu to
 * the level list, start an entry and play on scene by scene; the others open one scene, often give
 * it a second to settle, and set up by hand the state that earlier steps would have left. The
 * statics belong to no scene, so a value left by one run can reach the next, and several tests
 * look for just that. Positions are compared in canvas units, after conversion from world units
 * where needed.
 */
#include "autoplay/Player.h"
#include "fixtures/Fixtures.h"
#include "game/blooddraw/CollisionCheck.h"
#include "game/blooddraw/FinalScreen_BloodDraw.h"
#include "game/blooddraw/PatientFace.h"
#include "game/blooddraw/TouchTools.h"
#include "game/blooddraw/TrayLanding.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/StaticVariables.h"

#include <cmath>
#include <limits>
#include <set>

namespace support {
namespace {

using SV = StaticVariables;
using testing::ElementsAre;

// The button tapped is named after this number, Level14, and a finished run must raise the stored
// value from 14 to 15.
constexpr int kFirstEntry = 14;

// CottonAlpha is compared with exactly zero, so even a single stroke's worth of stain left behind
// counts as a leftover.
bool anyStepFlag() {
    return SV::beltStretchEnable || SV::beltShrinkEnable || SV::handPress || SV::injHandleBool || SV::BloodTestBool ||
           SV::SyrengeMoveOut || SV::VeinHide || SV::CottonAlpha != 0;
}

// The helpers build on each other: openList ends in the level list, startRun needs that list, and
// playUntil carries on from whatever scene is current.
class BloodDrawRun : public RealGame {
protected:
    /// From the main menu to the level list.
    static void openList(autoplay::Player& player) {
        // The preference is written before the tap, so the value is already in place when the
        // scene with the list starts.
        preferences().setInt(MyConstants::UnlockedCharacters, kFirstEntry);
        player.navigate({{"play", autoplay::tap(at("PlayButton")), autoplay::sceneEnds()}});
    }

    static void startRun(autoplay::Player& player) {
        player.navigate({{"choose", autoplay::tap(at(fmt::format("Level{}", kFirstEntry))), autoplay::sceneEnds()}});
    }

    // The home button is reached through the settings, so the first step ends only once that
    // button can be touched.
    static void goHome(autoplay::Player& player) {
        player.navigate({{"settings", autoplay::tap(at("SettingButton"), 1s), autoplay::touchable(at("HomeButton"))},
                         {"home", autoplay::tap(at("HomeButton")), autoplay::sceneEnds()}});
    }

    // The name is checked before each scene is played, so this stops at the start of the wanted
    // scene and plays nothing if it is already current.
    static void playUntil(autoplay::Player& player, const std::string& scene) {
        while (world().scenes.currentName() != scene) player.playScene();
    }
};

// Each scene is left after 0, 1, 2 and so on up to one step short of its end. A scene of three
// steps is thus tried with 0, 1 and 2 steps done, each time from a fresh launch.
TEST_F(BloodDrawRun, LeavingByHomeAtAnyStepAndStartingAgainPlaysThrough) {
    for (const char* scene : {"GamePlay1_BD", "GamePlay2_BD", "GamePlay3_BD", "GamePlay4_BD"}) {
        const std::size_t count = autoplay::SceneSteps::of(scene).size();
        for (std::size_t done = 0; done < count; ++done) {
            SCOPED_TRACE(fmt::format("{} after {} steps", scene, done));
            launch();
            autoplay::Player player(*game, {}, nullptr);
            // An exception from the player becomes a failure naming the step and scene. FAIL
            // returns from the test, so the remaining tries are not run.
            try {
                openList(player);
                startRun(player);
                playUntil(player, scene);
                // A table of steps remembers what it has seen, so each try takes a new one.
                auto steps = autoplay::SceneSteps::of(scene);
                // Keeps only the first `done` steps; with none done the table is empty and the run
                // is left right at the start of the scene. The cast gives the iterator the signed
                // offset it works with.
                steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(done), steps.end());
                player.navigate(steps);
                // Gives a popup that follows the last step time to come up before the settings
                // button is tested.
                run(0.5s);
                // A popup takes every touch, so over one the way home is through the popup.
                if (!at("SettingButton").isTouchable()) continue;
                goHome(player);
                ASSERT_EQ(world().scenes.currentName(), "SelectionScene");

                // The second run starts without a new launch, so it meets whatever the abandoned
                // one left in the statics.
                startRun(player);
                playUntil(player, "SelectionScene");
                EXPECT_FALSE(anyStepFlag());
                // Two runs were started but one was finished, so the stored entry goes up by one.
                EXPECT_EQ(preferences().getInt(MyConstants::UnlockedCharacters), kFirstEntry + 1);
            } catch (const std::exception& error) {
                FAIL() << player.record().step << " in " << world().scenes.currentName() << ": " << error.what();
            }
        }
    }
}

TEST_F(BloodDrawRun, AStepLeftOverFromAnAbandonedRunIsClearedWhenTheNextOneStarts) {
    launch();
    // Set before the scene opens, so it is the scene's own start that has to clear them.
    SV::beltShrinkEnable = SV::VeinHide = true;
    SV::CottonAlpha = 0.5F;
    open("GamePlay1_BD", 1);
    EXPECT_FALSE(anyStepFlag());
}

// The stain value reads 0.99 after 33 strokes, which is 0.03 a stroke. One more would make 1.02,
// past the full value of 1, and on that stroke the step ends and the value returns to 0.
TEST_F(BloodDrawRun, TheSwabIsDoneOnItsThirtyFourthStrokeAndLeavesNoStainCountBehind) {
    open("GamePlay2_BD", 2);
    run(1s);
    Node& swab = getNode("movingCotton");
    const Vec2 away = swab.position;
    // The offset is in canvas units and is divided into world units. Subtracting it puts the point
    // 30 to the left of and 40 above the swab's origin on the stain, not the origin itself.
    const Vec2 stain = getNode("CottonMedicine").worldPosition() - Vec2(-30, 40) / kCanvasPerWorldUnit;
    for (int stroke = 1; stroke <= 34; ++stroke) {
        swab.setWorldPosition(stain);
        step();
        // The swab goes away for a frame between strokes, so that each return is a new contact.
        // After the last stroke it stays where it is.
        if (stroke < 34) {
            swab.position = away;
            step();
        }
        if (stroke == 33) {
            EXPECT_NEAR(SV::CottonAlpha, 0.99F, 0.001F);
        }
    }
    EXPECT_EQ(SV::CottonAlpha, 0);
    EXPECT_FALSE(getNode("CottonMedicine").get<Collider>().isEnabled());
}

TEST_F(BloodDrawRun, ATubeDroppedBesideTheHolderAndPlacedOnItsWayHomeStaysAndFills) {
    open("GamePlay2_BD", 1);
    run(1s);
    Node& tray = getNode("BloodBottleTray");
    // The tag is set by hand so that the tray can be taken up without playing the steps before it.
    tray.tag = "Untagged";
    // The tube's trigger is at its cap, above the finger. Round the holder, then let go where the way home crosses it.
    hand.press(*at("BloodBottleTray").position());
    for (const Vec2 via : {Vec2(235, -100), Vec2(-51, -100), Vec2(-51, -355)}) hand.moveTo(via);
    // No tween may run while the finger still holds the tube: it has to be placed on its way home,
    // not during the drag.
    EXPECT_FALSE(tween::isRunning(getNode("movingBloodBottle")));
    hand.lift();
    run(1s);
    const Node& tube = getNode("movingBloodBottle");
    EXPECT_EQ(tray.tag, game::kNotMove);
    EXPECT_TRUE(tube.get<Image>().isEnabled());
    EXPECT_EQ(tube.position, Vec2(92, -282));
    // The tube carries kNotMove while it fills, so the loss of that tag marks the end of the
    // filling and the last picture can be checked.
    runUntil([&] { return tube.tag != game::kNotMove; });
    EXPECT_EQ(tube.get<Image>().picture, Picture("Gameplay_2/blood_bottle_sprite/blood_bottle_8"));
}

TEST_F(BloodDrawRun, AFullTubeStaysWhereItIsLetGoUnlessNoFingerCouldTakeItUpThere) {
    open("GamePlay2_BD", 1);
    run(1s);
    getNode("BloodBottleTray").tag = "Untagged";
    // The finger aims 140 units below the holder's collider because the tube's cap, which does the
    // touching, is above the finger.
    drag(at("BloodBottleTray"), at("BloodBottleColl", {0, -140}));
    Node& tube = getNode("movingBloodBottle");
    runUntil([&] { return tube.tag != game::kNotMove; });
    const Vec2 onHolder = tube.position;
    // The finger just inside the top of the screen: the tube's handle, above it, lies past the edge.
    drag(at("movingBloodBottle"), autoplay::point({0, world().view.visible().max.y - 20}));
    run(1s);
    // Compared exactly: a tube let go out of reach must be back on the very spot it was taken
    // from.
    EXPECT_EQ(tube.position, onHolder);
    // The middle of the screen is within reach, so here the tube must stay off the holder and
    // still take a touch.
    drag(at("movingBloodBottle"), autoplay::point({0, 0}));
    run(1s);
    EXPECT_NE(tube.position, onHolder);
    EXPECT_TRUE(at("movingBloodBottle").isTouchable());
}

TEST_F(BloodDrawRun, TheHandEndsEachSweepWithItsFingertipOnWhatTheStepIsAbout) {
    // The ends `from` and `to` are those of the hand's sweep, while `beside` is an offset in the
    // target's own units from its origin.
    struct Case {
        const char* scene;
        Vec2 from, to;
        const char* target;
        Vec2 beside;
    };
    const std::vector<Case> cases{
        {"GamePlay1_BD", {52, -432}, {212, -182}, "BpCollider", {-140, -150}},
        {"GamePlay2_BD", {98, 381}, {163, 381}, "movingBelt2", {40, 0}},
        {"GamePlay2_BD", {289, -404}, {183, -171}, "BloodBottleColl", {0, -140}},
        {"GamePlay2_BD", {200, 326}, {142, 326}, "movingBelt2", {-20, 0}},
        {"GamePlay3_BD", {-180, 80}, {55, 265}, "machineGlass", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} to ({}, {})", c.scene, c.to.x, c.to.y));
        open(c.scene, 1);
        // The hint's own tween is given the ends of each case and restarted, which saves playing
        // up to the step that would show it.
        auto& sweep = getNode("HandHint").get<PositionTween>();
        sweep.from = c.from;
        sweep.to = c.to;
        sweep.restart();
        // Stops just short of the end, where the hand is all but at `to` and nothing that follows
        // the sweep has moved it yet.
        run(sweep.duration - 0.02s);
        const Vec2 fingertip = getNode("HandPicture").worldPosition();
        // Going through the target's transform lets its scale and rotation act on the offset too.
        const Vec2 meant = transformPoint(getNode(c.target).toWorld(), c.beside);
        EXPECT_LT(length(fingertip - meant) * kCanvasPerWorldUnit, 10);
    }
}

/// The rectangle that `local`, in the node's units, covers on the canvas.
Rect onCanvas(const Node& node, Rect local) {
    // Starts inside out, so that the first corner replaces both limits. It takes lowest() because
    // min() of a float is the smallest positive value, which would be wrong for negative
    // coordinates.
    Rect covered{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // All four corners are needed, since on a rotated node any of them may lie furthest out. The
    // result is upright, so it can be larger than the rotated picture itself.
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point = transformPoint(node.toWorld(), corner) * kCanvasPerWorldUnit;
        covered = {glm::min(covered.min, point), glm::max(covered.max, point)};
    }
    return covered;
}

// Measures the picture whether or not it is enabled or transparent; a test that cares about that
// has to ask separately.
Rect pictureOnCanvas(const std::string& name) {
    const Node& node = getNode(name);
    return onCanvas(node, node.get<Image>().bounds());
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 give false.
bool overlap(Rect a, Rect b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST_F(BloodDrawRun, WhatWaitsOrIsPutAwayBesideTheArmIsOutOfSightOnTheWidestScreen) {
    open("GamePlay2_BD", 1);
    // The tray bar slides in as the scene starts.
    run(1s);
    const Rect view = Rect::around({0, 0}, kWidestView);
    // The bar must be in sight once it has slid in, which shows that the measuring can find a
    // picture before others are expected to be missing.
    EXPECT_TRUE(overlap(pictureOnCanvas("TrayBar"), view));
    EXPECT_FALSE(overlap(pictureOnCanvas("BagPicture"), view)) << "the bag before it slides in";

    Node& bar = getNode("Tool1");
    // The start of the slide in is also where the bar is put away, so it is moved there directly.
    bar.position = bar.get<PositionTween>().from;
    EXPECT_FALSE(overlap(pictureOnCanvas("TrayBar"), view)) << "the tray bar slid away";

    // Pulled out, the syringe ends at the left of the stage, where its layer cuts it off.
    getNode("movingSyrenge").position.x = -500;
    const Node& layer = getNode("SyringeOut");
    const Rect cut = onCanvas(layer, layer.get<ClipRect>().rect);
    const Rect syringe = pictureOnCanvas("movingSyrenge");
    // The syringe can be seen only where it is inside both its layer's rectangle and the screen,
    // so missing either one is enough.
    EXPECT_FALSE(overlap(syringe, cut) && overlap(syringe, view));
}

TEST_F(BloodDrawRun, ATrayLetGoWhileAnotherBumpsGoesBackToItsPictureWithoutABump) {
    open("GamePlay1_BD", 1);
    run(1s);
    const std::array trays{"TrayThermometer", "TraySthetoscope"};
    for (const char* tray : trays) getNode(tray).tag = "Untagged";
    // Takes the tray up and lets it go 60 units higher, a short drag that leaves it unplaced.
    const auto letGo = [this](const char* tray) {
        hand.press(*at(tray).position());
        hand.moveTo(hand.position() + Vec2(0, 60));
        hand.lift();
    };
    /// Over the next half second, which of the trays have bumped.
    const auto bumped = [this, &trays] {
        std::set<std::string> seen;
        for (int frame = 0; frame < 30; ++frame) {
            step();
            // A ScaleTween on the tray is the sign of a bump. It is looked for on every frame
            // because it may be gone by the end of the half second.
            for (const char* tray : trays)
                if (getNode(tray).find<ScaleTween>()) seen.insert(tray);
        }
        return seen;
    };

    letGo("TrayThermometer");
    letGo("TraySthetoscope");
    EXPECT_THAT(bumped(), ElementsAre("TrayThermometer"));
    // The tray left without a bump must still get its picture back, with the carried piece hidden.
    EXPECT_TRUE(getNode("TraySthetoscope").get<Image>().isEnabled());
    EXPECT_FALSE(getNode("movingSthethCable").get<Image>().isEnabled());

    // Once the bump is over, the next tray let go bumps again.
    letGo("TraySthetoscope");
    EXPECT_THAT(bumped(), ElementsAre("TraySthetoscope"));
}

TEST_F(BloodDrawRun, ThePulledOutSyringeIsGoneBeforeItsLayerCutsItOff) {
    open("GamePlay2_BD", 1);
    run(1s);
    const Node& layer = getNode("SyringeOut");
    const Rect cut = onCanvas(layer, layer.get<ClipRect>().rect);
    Node& syringe = getNode("movingSyrenge");
    const auto& picture = syringe.get<Image>();
    // The flag is set and the method called by hand, which starts the pulling out without playing
    // the needle steps.
    SV::SyrengeMoveOut = true;
    the<TouchTools>().SyrengeMoveOut(syringe);
    bool reachedTheEdge = false;
    for (int frame = 0; frame < 90; ++frame) {
        step();
        // Frames in which the whole syringe is still to the right of the layer's left edge prove
        // nothing and are passed over.
        if (pictureOnCanvas("movingSyrenge").min.x >= cut.min.x) continue;
        reachedTheEdge = true;
        ASSERT_EQ(picture.colour.a, 0) << "cut off in sight after " << frame << " frames";
    }
    // Without this the test would also pass if the syringe never reached the edge and its colour
    // was never checked.
    EXPECT_TRUE(reachedTheEdge);
}

TEST_F(BloodDrawRun, ThePatientWincesAsTheNeedleGoesInAndSmilesOnceItIsOut) {
    open("GamePlay2_BD", 2);
    run(1s);
    const auto& face = getNode(game::PatientFace::kName).get<game::PatientFace>();
    // Puts the needle on its target directly; the frame after it lets the contact be noticed.
    getNode("movingSyrenge").setWorldPosition(getNode("SyrengeColl").worldPosition());
    step();
    EXPECT_TRUE(face.pain->isActive());
    run(game::PatientFace::kWinceTime + 0.1s);
    EXPECT_FALSE(face.pain->isActive());
    // The end of the wince alone brings no smile: that waits for the needle to come out.
    EXPECT_FALSE(face.smile->isActive());
    SV::SyrengeMoveOut = true;
    the<TouchTools>().SyrengeMoveOut(getNode("movingSyrenge"));
    EXPECT_TRUE(face.smile->isActive());
}

TEST_F(BloodDrawRun, TheThermometerComesHomeAboveItsTrayAndTheTrayGlidesFromThereIntoPlace) {
    open("GamePlay1_BD", 1);
    run(1s);
    Node& tray = getNode("TrayThermometer");
    const Vec2 home = tray.position;
    Node& thermometer = getNode("movingThermometer");
    // Swaps the pictures to the state in which the thermometer is out and its tray is empty, as
    // MoveBack expects to find them.
    tray.get<Image>().disable();
    thermometer.get<Image>().enable();
    thermometer.position = {-17, -373};
    step();
    the<CollisionCheck>().start(&CollisionCheck::MoveBack, Ref<Node>(thermometer));
    // The tray's picture coming back marks the thermometer's arrival. One frame later the tray
    // must still be well away from home, or it would have jumped instead of gliding.
    runUntil([&] { return tray.get<Image>().isEnabled(); });
    step();
    EXPECT_GT(length(tray.position - home), 40) << "it starts from where the thermometer is";
    run(game::TrayLanding::kGlideTime + 0.1s);
    EXPECT_EQ(tray.position, home);
}

TEST_F(BloodDrawRun, HomeDuringTheThanksStillUnlocksTheNextEntryOnce) {
    launch();
    preferences().setInt(MyConstants::UnlockedCharacters, 14);
    // With these two values finishing the level raises the unlocked entry from 14 to 15.
    preferences().setInt(MyConstants::LevelNumberPref, 13);
    open("FinalScreen_BD", 1);
    run(3s);
    // The 117 letters of thanks take over eleven seconds to type, so three seconds in the
    // congratulations cannot be up yet.
    EXPECT_FALSE(findNode("CongratesScreen"));
    the<FinalScreen_BloodDraw>().HomeButton();
    EXPECT_EQ(preferences().getInt(MyConstants::UnlockedCharacters), 15);
    EXPECT_TRUE(SV::cameAfterLevelEnd);
    EXPECT_EQ(SV::CharacterSelect, 1);
}

TEST_F(BloodDrawRun, TheCongratulationsGoOnByABigArrowWhoseHandStaysWholeOnEveryScreen) {
    launch();
    preferences().setInt(MyConstants::UnlockedCharacters, 14);
    preferences().setInt(MyConstants::LevelNumberPref, 13);
    open("FinalScreen_BD", 1);
    runUntil([] { return findNode("CongratesScreen") != nullptr; });
    // The canvas is what every screen shape shows; the hand taps, so watch it over a few of its beats.
    const Rect everyScreen = Rect::around({0, 0}, kCanvasSize);
    const Node& hand = getNode("OnwardHint").descendant("Hand").child(0);
    // At 60 frames a second this is two seconds of the hand's tapping, looked at frame by frame
    // because its size or place changes with each beat.
    for (int frame = 0; frame < 120; ++frame) {
        step();
        const Rect seen = onCanvas(hand, hand.get<Image>().bounds());
        ASSERT_TRUE(everyScreen.contains(seen.min) && everyScreen.contains(seen.max))
            << "frame " << frame << ": " << seen.min.x << ", " << seen.max.x;
    }
    ASSERT_TRUE(at("NextButton").isTouchable());
    tap(at("NextButton"));
    runUntil([] { return world().scenes.currentName() == "SelectionScene"; });
    EXPECT_TRUE(SV::cameAfterLevelEnd);
    EXPECT_EQ(preferences().getInt(MyConstants::UnlockedCharacters), 15);
}

TEST_F(BloodDrawRun, TheThanksAreTypedAtTenLettersASecondAndTheCongratulationsFollow) {
    launch();
    preferences().setInt(MyConstants::UnlockedCharacters, 14);
    preferences().setInt(MyConstants::LevelNumberPref, 13);
    open("FinalScreen_BD", 3);
    // A reference, so its size follows the typing as it goes on.
    const auto& text = getNode("PopupText").get<Text>().text;
    run(1.5s);
    EXPECT_NEAR(static_cast<double>(text.size()), 4, 1);
    const Seconds typing = runUntil([&] { return text.size() == 117; });
    // With about five letters up after the first 1.5 seconds, the other 112 take 11.2 seconds at
    // ten a second.
    EXPECT_NEAR(typing.count(), 11.2, 0.1);
    EXPECT_NEAR(runUntil([] { return findNode("CongratesScreen") != nullptr; }).count(), 2.5, 0.1);
    EXPECT_EQ(preferences().getInt(MyConstants::UnlockedCharacters), 15);
    // The entry was already unlocked by the time the congratulations came, so going home now must
    // not raise it to 16.
    the<FinalScreen_BloodDraw>().HomeButton();
    EXPECT_EQ(preferences().getInt(MyConstants::UnlockedCharacters), 15);
}

TEST_F(BloodDrawRun, ThePlungerMovesOnlyWhileTheFingerGoesTheWayThatFillsTheSyringe) {
    open("GamePlay3_BD", 1);
    run(1s);
    drag(at("movingInjection"), at("StandBottle"));
    // The plunger is tried only after this flag reports that the syringe is in the bottle.
    runUntil([] { return SV::injHandleBool; });
    const Node& plunger = getNode("plunger");
    const float pushedIn = plunger.position.y;
    const auto stroke = [this](Vec2 way) {
        hand.press(*at("plunger").position());
        hand.moveTo(hand.position() + way);
        hand.lift();
    };
    stroke({0, 200});
    const float drawnOut = plunger.position.y;
    EXPECT_LT(drawnOut, pushedIn);
    // An exact zero can be asked for because 1.25 and its multiples have exact binary values; a
    // travel of 5, for instance, is four steps.
    EXPECT_EQ(std::fmod(pushedIn - drawnOut, 1.25F), 0) << "it moves in fixed steps, not with the finger";
    stroke({0, -200});
    EXPECT_EQ(plunger.position.y, drawnOut);
    // The last touch follows the finger even on a stroke that moves nothing, so the next stroke is
    // measured from where the finger really was.
    EXPECT_FLOAT_EQ(the<TouchTools>().lastTouchPosition.y, hand.position().y);
}

// The cases fit rounding the count up and taking one off: 1.2 gives one letter, 2 still gives one,
// 3 gives two, and 3.01 gives all three.
TEST(BloodDrawTyping, ShowsOneLetterLessThanTheCountUntilItPassesTheEnd) {
    const std::string text = "abc";
    const std::vector<std::pair<float, std::string>> cases{{0, ""},  {1, ""},   {1.2F, "a"},
                                                           {2, "a"}, {3, "ab"}, {3.01F, "abc"}};
    for (const auto& [count, shown] : cases) EXPECT_EQ(FinalScreen_BloodDraw::GetWords(text, count), shown) << count;
}

TEST_F(BloodDrawRun, TheMusicButtonSwitchesTheRunsOwnTuneAndRemembersIt) {
    launch();
    // The stored value counts the other way round from what one might expect: 1 is silence and 0
    // is music.
    preferences().setInt(game::BloodDrawMenu::kMusicKey, 1);
    open("GamePlay2_BD", 1);
    auto& icon = getNode("SoundButton").descendant("Icon").get<Image>();
    EXPECT_EQ(icon.picture, Picture("UI/sound_off"));
    EXPECT_FALSE(getNode("BackgroundMusic").get<AudioSource>().isPlaying());
    tap(at("SettingButton"));
    // The sound button is reached through the settings, which get a second to open.
    run(1s);
    tap(at("SoundButton"));
    EXPECT_EQ(icon.picture, Picture("UI/sound_on"));
    EXPECT_EQ(preferences().getInt(game::BloodDrawMenu::kMusicKey), 0);
    EXPECT_TRUE(getNode("BackgroundMusic").get<AudioSource>().isPlaying());
}

} // namespace
} // namespace support
