/*
 * Drives the two selection screens of the running game, the list and the carousel, and checks
 * which entry each one starts, which number it reports and what it stores. The tests get there
 * through openSelection or comeBackAfterLevel, which launch with the wanted variant, load the
 * scene and step twice, or through the same steps written out. What a level would leave behind has
 * to be written after the launch and before the scene load. Results are then read from the shared
 * statics, the preferences, the loaded scene and the events recorded outside the game.
 */
#include "fixtures/Fixtures.h"
#include "game/shell/selection/SelectionScene.h"
#include "game/shell/selection/SelectionScript.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Both selection screens, reached the way a player reaches them.
class Selection : public RealGame {
protected:
    void openSelection(bool carousel = false) {
        launch({.variants = {.carousel = carousel}});
        world().scenes.load("SelectionScene");
        step();
        step();
    }

    /// As a level's last screen leaves it.
    void comeBackAfterLevel(int position, bool carousel = false, int lastChosen = 1) {
        launch({.variants = {.carousel = carousel}});
        preferences().setInt(MyConstants::LevelNumberPref, position);
        // Both statics get the same number, so a test can tell a value that the selection wrote
        // from the one left by the level.
        MyConstants::SelectedCharacter = StaticVariables::CharacterSelectAsli = lastChosen;
        StaticVariables::cameAfterLevelEnd = true;
        world().scenes.load("SelectionScene");
        // Drops what the launch and the load have recorded, but before the first steps, so that a
        // report made in the scene's first frames still counts.
        outside.events.clear();
        step();
        step();
    }

    // Keeps order and repeats, so matching against a single element also proves that nothing was
    // reported twice.
    std::vector<std::string> started() const {
        std::vector<std::string> found;
        for (const std::string& event : outside.events)
            if (event.starts_with("LevelProgression Started")) found.push_back(event);
        return found;
    }

    /// Runs until a scene is loaded after the selection, or the game says that it has no such scene yet.
    std::string sceneThatFollows(Seconds limit = 6s) {
        // Loading a scene that does not exist throws out of the run. The message is returned in
        // place of the name, and callers search it for the scene or build index that was asked
        // for.
        try {
            runUntil([] { return world().scenes.currentName() != "SelectionScene"; }, limit);
            return world().scenes.currentName();
        } catch (const SceneError& error) {
            return error.what();
        }
    }

    // An entry counts as unlocked only when all three signs agree: the button reacts, its first
    // child shows and its second is hidden. A half-switched tile therefore reads as locked.
    static bool unlocked(int position) {
        const Button& button = *the<SelectionScript>().customer.at(position);
        return button.isInteractable() && button.node().child(0).isShown() && !button.node().child(1).isShown();
    }
};

TEST_F(Selection, AFreshInstallOffersTheFirstEntryAlone) {
    openSelection();
    // List positions and patient numbers differ: position 0 is patient 4.
    EXPECT_EQ(StaticVariables::CharacterSelect, 4);
    EXPECT_TRUE(unlocked(0));
    for (int position = 1; position < kLevelCount; ++position) EXPECT_FALSE(unlocked(position)) << position;
}

TEST_F(Selection, StoredValuesOutOfRangeReadAsTheNearestValidOnes) {
    struct Case {
        int levelNumber, unlockedCharacters, patient, unlockedEntries;
    };
    // 99 and 40 are cut to the last position, patient 8, and to 16 entries. -3 and 0 are raised to
    // position 0, patient 4, and to one entry. 5 and 3 are in range and stay, giving patient 1 and
    // three entries.
    for (const Case& c : {Case{99, 40, 8, 16}, Case{-3, 0, 4, 1}, Case{5, 3, 1, 3}}) {
        launch();
        preferences().setInt(MyConstants::LevelNumberPref, c.levelNumber);
        preferences().setInt(MyConstants::UnlockedCharacters, c.unlockedCharacters);
        world().scenes.load("SelectionScene");
        step();
        step();
        EXPECT_EQ(StaticVariables::CharacterSelect, c.patient) << c.levelNumber;
        // Counts the unbroken run of unlocked entries from the start. The bound is tested first,
        // so unlocked is not asked about a position past the end.
        int open = 0;
        while (open < kLevelCount && unlocked(open)) ++open;
        EXPECT_EQ(open, c.unlockedEntries) << c.unlockedCharacters;
    }
}

TEST_F(Selection, ATapStartsTheEntryOnceAndReportsItsOwnNumber) {
    openSelection();
    // Remembered before the double tap, because the last tap goes to this spot on the screen
    // whatever the tile is doing by then.
    const Vec2 tile = *at("Level1").position();
    doubleTap(at("Level1"));
    run(0.5s);
    hand.tap(tile);
    // Read half a second after the taps, so the check below holds only if the flag flips later, on
    // the way to the next scene.
    const bool flipped = !StaticVariables::sceneTypeBool;

    EXPECT_EQ(sceneThatFollows(), "CharacterDetail");
    EXPECT_THAT(started(), ElementsAre("LevelProgression Started LevelsCharacter4"));
    EXPECT_EQ(StaticVariables::sceneTypeBool, flipped);
    EXPECT_EQ(preferences().getInt(MyConstants::LevelNumberPref), 0);
}

TEST_F(Selection, AfterALevelTheListStartsTheNextEntryAndReportsThatEntry) {
    // Goes into the outside preferences because the game is launched only in the next call.
    outside.preferences.setInt(MyConstants::UnlockedCharacters, 2);
    // Position 0 was played, so the list moves on to position 1, which is patient 3.
    comeBackAfterLevel(0, false, 4);
    EXPECT_EQ(preferences().getInt(MyConstants::LevelNumberPref), 1);
    EXPECT_TRUE(findNode("Loading"));
    const Seconds took = runUntil([] { return world().scenes.currentName() == "CharacterDetail"; }, 6s);
    EXPECT_NEAR(took.count(), 4, 0.1);
    EXPECT_EQ(StaticVariables::CharacterSelect, 3);
    // Not the 4 of the entry that was chosen before.
    EXPECT_THAT(started(), ElementsAre("LevelProgression Started LevelsCharacter3"));
}

TEST_F(Selection, AfterALevelAnOperationLoadsByBuildIndexWithoutAReport) {
    comeBackAfterLevel(1);
    EXPECT_EQ(preferences().getInt(MyConstants::LevelNumberPref), 2);
    // The helper set this to 1, so the 9 can only have been written since.
    EXPECT_EQ(MyConstants::SelectedCharacter, 9);
    // Together with the 0.2 s limit below, this pins the load to between 2.9 s and 3.1 s, sooner
    // than the 4 s that a ward patient waits.
    run(2.9s);
    EXPECT_EQ(world().scenes.currentName(), "SelectionScene");
    const std::string next = sceneThatFollows(0.2s);
    // Passes whether the scene exists or the load fails, as long as the failure names the right
    // build index.
    EXPECT_TRUE(next == "Eye" || next.find("build index 16") != std::string::npos) << next;
    EXPECT_THAT(started(), IsEmpty());
}

TEST_F(Selection, AfterABloodDrawLevelTheNextPatientIsRenumbered) {
    comeBackAfterLevel(12);
    const std::string next = sceneThatFollows();
    EXPECT_TRUE(next == "GamePlay1_BD" || next.find("GamePlay1_BD") != std::string::npos) << next;
    // The report carries the patient's number from before the renumbering: 6 is reported and 1 is
    // kept, five lower, just as the carousel turns 7 into 2.
    EXPECT_EQ(StaticVariables::CharacterSelect, 1);
    EXPECT_THAT(started(), ElementsAre("LevelProgression Started LevelsCharacter6"));
}

TEST_F(Selection, AfterTheLastEntryTheListWaits) {
    comeBackAfterLevel(kLastPosition);
    // Longer than the 4 s after which the list would have started a next entry.
    run(5s);
    EXPECT_EQ(world().scenes.currentName(), "SelectionScene");
    EXPECT_FALSE(findNode("Loading"));
    EXPECT_EQ(StaticVariables::CharacterSelect, 8);
    // The flag is used up even though there is nothing left to start.
    EXPECT_FALSE(StaticVariables::cameAfterLevelEnd);
}

class Carousel : public Selection {
protected:
    void openCarousel() {
        openSelection(true);
        run(1s);
    }
    static Button& arrow(const char* name) { return getNode(name).get<Button>(); }
    void press(const char* name) { hand.tap(*at(name).position()); }
};

TEST_F(Carousel, OpensOnTheFirstPatientWhateverWasChosenBefore) {
    // A number other than 1, so that the check below cannot pass on a leftover.
    StaticVariables::CharacterSelect = 5;
    openCarousel();
    EXPECT_EQ(StaticVariables::CharacterSelect, 1);
    EXPECT_EQ(getNode("Card1").position.x, 0);
    EXPECT_FALSE(arrow("LeftButton").isInteractable());
}

TEST_F(Carousel, TheArrowsBrowseOneCardASecondAndStopAtTheEnds) {
    openCarousel();
    press("RightButton");
    run(0.3s);
    // Comes 0.3 s into the first slide and must be dropped: 1.5 s after the first press the screen
    // is on card 2, not 3.
    press("RightButton");
    run(1.2s);
    EXPECT_EQ(StaticVariables::CharacterSelect, 2);
    EXPECT_EQ(getNode("Card2").position.x, 0);
    EXPECT_EQ(getNode("Card1").position.x, -SelectionScene::kOffScreen);

    for (int card = 3; card <= 8; ++card) {
        // Six presses lead from card 2 to card 8, each given 1.2 s so that the one-second slide is
        // over before the next.
        press("RightButton");
        run(1.2s);
    }
    EXPECT_EQ(StaticVariables::CharacterSelect, 8);
    EXPECT_FALSE(arrow("RightButton").isInteractable());
    // The button no longer reacts, so its handler is called directly to show that it respects the
    // last card by itself.
    the<SelectionScene>().RightArrow(getNode("RightButton"));
    run(1.2s);
    EXPECT_EQ(StaticVariables::CharacterSelect, 8);

    for (int card = 7; card >= 1; --card) {
        press("LeftButton");
        run(1.2s);
    }
    EXPECT_EQ(StaticVariables::CharacterSelect, 1);
    EXPECT_FALSE(arrow("LeftButton").isInteractable());
    EXPECT_TRUE(arrow("RightButton").isInteractable());
}

TEST_F(Carousel, AfterALevelTheNextPatientStartsAndReportsItsOwnNumber) {
    // Patient 3 was chosen last, so 4 comes next. The carousel counts on from the patient, where
    // the list goes by the stored position.
    comeBackAfterLevel(0, true, 3);
    EXPECT_EQ(sceneThatFollows(), "CharacterDetail");
    EXPECT_EQ(StaticVariables::CharacterSelect, 4);
    EXPECT_THAT(started(), ElementsAre("LevelProgression Started LevelsCharacter4"));
    // The carousel keeps no place in the list.
    EXPECT_EQ(preferences().getInt(MyConstants::LevelNumberPref), 0);
}

TEST_F(Carousel, ABloodDrawPatientIsRenumbered) {
    outside.preferences.setInt(MyConstants::UnlockedCharacters, 8);
    openCarousel();
    for (int card = 2; card <= 7; ++card) {
        press("RightButton");
        run(1.2s);
    }
    // Looked up beneath Card7, so that a button of the same name elsewhere cannot be hit.
    tap({[] { return &getNode("Card7").descendant("ChooseButton"); }});
    const std::string next = sceneThatFollows();
    EXPECT_TRUE(next.find("GamePlay1_BD") != std::string::npos) << next;
    EXPECT_EQ(StaticVariables::CharacterSelect, 2);
    EXPECT_THAT(started(), ElementsAre("LevelProgression Started LevelsCharacter7"));
}

} // namespace
} // namespace support
