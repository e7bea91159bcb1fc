/*
 * Checks the closing screen from its typed farewell to the card that follows and the ways out of
 * it. The screen takes its patient, variant and blood group from static variables, so the fixture
 * sets those before it loads the scene. The text begins two seconds in, the card comes a little
 * over two seconds after the last letter, and unlocking the next entry is read back from the
 * stored preferences. The typing rule is also tested by itself, without a scene.
 */
#include "game/ward/final/FinalScreen.h"
#include "fixtures/Fixtures.h"
#include "game/shell/decor/Typewriter.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/StaticVariables.h"

namespace support {
namespace {

using testing::Contains;

// The number shown is the count rounded up, less one, kept between nothing and the whole text: 3
// gives two letters, 3.5 gives three and 4 still gives three. The text is complete only above its
// length, so 4.01 completes four letters and 4 does not.
TEST(Typewriter, ShowsOneLetterLessThanTheCountUntilTheCountPassesTheEnd) {
    struct Case {
        float count;
        std::string shown;
        bool complete;
    };
    for (const Case& c :
         {Case{0, "", false}, Case{1, "", false}, Case{1.01F, "a", false}, Case{3, "ab", false},
          Case{3.5F, "abc", false}, Case{4, "abc", false}, Case{4.01F, "abcd", true}, Case{40, "abcd", true}}) {
        const Typed typed = GetWords("abcd", c.count);
        EXPECT_EQ(typed.shown, c.shown) << c.count;
        EXPECT_EQ(typed.complete, c.complete) << c.count;
    }
    // An empty text never reports itself complete, however far the count has gone.
    EXPECT_FALSE(GetWords("", 5).complete);
}

class Farewell : public RealGame {
protected:
    /// As if the patient had come through the blood-group test, if not the germ hunt.
    FinalScreen& openAs(int patient, bool firstVariant = true) {
        launch();
        StaticVariables::CharacterSelect = StaticVariables::CharacterSelectAsli = patient;
        StaticVariables::sceneTypeBool = firstVariant;
        StaticVariables::BloodType = "AB+";
        world().scenes.load("FinalScreen");
        // One frame lets the requested scene come up before its screen is looked up.
        step();
        return the<FinalScreen>();
    }
};

TEST_F(Farewell, TypesThirtyLettersASecondFromTwoSecondsInAndThenShowsTheCard) {
    FinalScreen& screen = openAs(4);
    const Seconds untilTyping = runUntil([&] { return !screen.Popuptext->text.empty(); });
    // The first letter needs a count above 1, a thirtieth of a second in.
    EXPECT_NEAR(untilTyping.count(), 2 + 1.0 / 30, 0.04);
    run(1s);
    EXPECT_NEAR(static_cast<float>(screen.Popuptext->text.size()), 30, 1);
    EXPECT_TRUE(getNode("Talk").isActive());

    const Seconds untilTyped = runUntil([&] { return screen.Popuptext->text == FinalScreen::fullText2; });
    // A count of 117 at thirty a second takes 3.9 s, so with the two seconds before it the whole
    // text stands 5.9 s after the opening.
    EXPECT_NEAR((untilTyping + 1s + untilTyped).count(), 2 + 117.0 / 30, 0.05);
    EXPECT_FALSE(screen.textAnimBool);
    EXPECT_FALSE(findNode("Talk"));
    EXPECT_NEAR(runUntil([] { return findNode("CongratesScreen") != nullptr; }).count(), 2.2, 0.03);
    EXPECT_TRUE(StaticVariables::cameAfterLevelEnd);
    // The report of the completed level is looked for a good second after the card, not together
    // with it.
    run(1.1s);
    EXPECT_THAT(outside.events, Contains("LevelProgression Completed LevelsCharacter4"));
}

TEST_F(Farewell, TheCardSaysWhoWasTreatedAndForWhat) {
    struct Case {
        int patient;
        bool firstVariant;
        std::string_view detail;
    };
    // Patient 1 has a text of its own and no detail line. Patient 3 gets the other tick and, with
    // the first variant, Detail1; patient 5 with the second variant gets Detail2.
    for (const Case& c : {Case{1, false, ""}, Case{3, true, "Detail1"}, Case{5, false, "Detail2"}}) {
        FinalScreen& screen = openAs(c.patient, c.firstVariant);
        runUntil([] { return findNode("CongratesScreen") != nullptr; });
        EXPECT_EQ(screen.textDisplay, c.patient == 1 ? FinalScreen::fullText1 : FinalScreen::fullText2);
        EXPECT_TRUE(screen.CharactersReportPopup.at(c.patient - 1)->isActive()) << c.patient;
        EXPECT_TRUE((c.patient == 3 ? screen.FemaleTick2 : screen.MaleTick1)->isActive()) << c.patient;
        EXPECT_FALSE((c.patient == 3 ? screen.MaleTick1 : screen.FemaleTick2)->isActive()) << c.patient;
        EXPECT_EQ(screen.Detail1->isActive(), c.detail == "Detail1") << c.patient;
        EXPECT_EQ(screen.Detail2->isActive(), c.detail == "Detail2") << c.patient;
        // The blood group is set for every row but appears on the card only for the last one.
        EXPECT_EQ(screen.bloodText->text, c.patient == 5 ? "AB+" : "");
        EXPECT_EQ(screen.PopupPosition->position, FinalScreen::kPopupPositions.at(c.patient - 1));
    }
}

TEST_F(Farewell, FinishingTheHighestEntryUnlocksTheNextOnce) {
    outside.preferences.setInt(MyConstants::UnlockedCharacters, 1);
    // Level 0 with one character unlocked is the highest entry open, so the first visit raises the
    // number to 2. On the second visit it is no longer the highest, and the number stays at 2.
    outside.preferences.setInt(MyConstants::LevelNumberPref, 0);
    for (int visit = 0; visit < 2; ++visit) {
        openAs(4);
        runUntil([] { return findNode("CongratesScreen") != nullptr; });
        EXPECT_EQ(preferences().getInt(MyConstants::UnlockedCharacters), 2);
    }
}

TEST_F(Farewell, TheGreenButtonGoesOnToTheSelectionWithAFullClock) {
    openAs(2);
    // A nearly spent clock, so that the full time read at the end can only come from a reset.
    countdown::time = 12;
    runUntil([] { return findNode("CongratesScreen") != nullptr; });
    run(0.5s);
    tap(at("NextButton"));
    runToScene("SelectionScene");
    EXPECT_EQ(countdown::time, countdown::kFullTime);
}

TEST_F(Farewell, TheReplayButtonBringsTheSamePatientBackAndKeepsTheUnlock) {
    outside.preferences.setInt(MyConstants::UnlockedCharacters, 1);
    outside.preferences.setInt(MyConstants::LevelNumberPref, 0);
    openAs(5, false);
    // Tapped right after the opening, without waiting for the card: the unlock must be stored even
    // so.
    tap(at("ReplayButton"));
    runToScene("GamePlay1");
    EXPECT_EQ(StaticVariables::CharacterSelect, 5);
    EXPECT_FALSE(StaticVariables::sceneTypeBool);
    EXPECT_TRUE(StaticVariables::cameAfterLevelEnd);
    EXPECT_EQ(preferences().getInt(MyConstants::UnlockedCharacters), 2);
}

} // namespace
} // namespace support
