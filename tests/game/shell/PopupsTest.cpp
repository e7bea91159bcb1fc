#include "scenes/pieces/Popups.h"
#include "fixtures/Fixtures.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/popups/Exit.h"
#include "game/shell/popups/Pause.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/Progress.h"
#include "scenes/pieces/Hud.h"

namespace support {
namespace {

/// A level with nothing in it but what lies over every level, and a joystick.
class LevelPopups : public RealGame {
protected:
    void openLevel() {
        open([](Node& root) {
            const scenes::LevelHud hud = scenes::addLevelHud(root, {.clock = true});
            scenes::addImage(hud.canvas, {.art = "ui/hud/clock", .at = {0, -400}, .name = "Joystick"});
            hud.timer->touchControlsGO = getNode("Joystick");
            scenes::addSceneSwitcher(root);
            scenes::addWellDonePanel(hud.canvas);
        });
        run(0.5s);
    }

    static bool timeRuns() { return world().clock.timeScale == 1; }
    static bool anyPopupOpen() { return findNode("PausePopup") || findNode("ExitPopup") || findNode("TimeUpPopup"); }
    /// Over a second of game time, the clock moves by that much.
    float clockMovesBy() {
        const float before = countdown::time;
        run(1s);
        return before - countdown::time;
    }
};

/// `Quick` makes the wait after the next act short.
enum class Act { Pause, Resume, Exit, No, TimeUp, Video, Quick };

TEST_F(LevelPopups, PauseExitAndTimeUpOpenedAndClosedInAnyOrderLeaveTimeRunning) {
    using enum Act;
    // The exit popup has no button in a level, but scripts open it. A popup takes every touch beneath it, so nothing
    // is tapped over the exit popup.
    const std::vector<std::vector<Act>> orders{
        {Quick, Pause, Resume},
        {Pause, Resume},
        {Pause, Exit, No, Resume},
        {Quick, Exit, No},
        {Pause, TimeUp, Resume, Video},
        {TimeUp, Exit, No, Video},
        {TimeUp, Video, Quick, Pause, Resume},
    };
    for (std::size_t order = 0; order < orders.size(); ++order) {
        openLevel();
        // Past the start of a scene, when the exit popup does not freeze the game yet.
        run(3s);
        Seconds rest = 0.6s;
        bool hurried = false;
        for (const Act act : orders[order]) {
            switch (act) {
            case Pause: tap(at("PauseButton")); break;
            // A panel that is still growing moves its buttons from under the finger: then go by the handler.
            case Resume: hurried ? the<game::Pause>().ResumeClick() : tap(at("ResumeButton")); break;
            case Exit: the<game::Exit>().ExitClicked(); break;
            case No: hurried ? the<game::Exit>().NoClick() : tap(at("NoButton")); break;
            case TimeUp: countdown::time = 0.01F; break;
            case Video:
                tap(at("VideoButton"));
                // As the ad facade does once the video has been watched.
                the<countdown>().rewardvideosucuess();
                break;
            case Quick: rest = 0.05s; continue;
            }
            hurried = rest < 0.2s;
            run(std::exchange(rest, 0.6s));
        }
        EXPECT_TRUE(timeRuns()) << "order " << order;
        EXPECT_FALSE(anyPopupOpen()) << "order " << order;
        EXPECT_NEAR(clockMovesBy(), 1, 0.02) << "order " << order;
        EXPECT_TRUE(getNode("Joystick").isShown()) << "order " << order;
    }
}

TEST_F(LevelPopups, ThePauseFreezesTheGameAndTheExitPopupLeavesItFrozen) {
    openLevel();
    run(3s);
    tap(at("PauseButton"));
    run(0.3s);
    EXPECT_FALSE(timeRuns());
    the<Exit>().ExitClicked();
    run(0.3s);
    tap(at("NoButton"));
    run(1s);
    EXPECT_FALSE(timeRuns());
    EXPECT_FALSE(findNode("ExitPopup"));
    EXPECT_NEAR(clockMovesBy(), 0, 1e-6);
}

TEST_F(LevelPopups, HomeFromThePauseOrTheTimeUpLeadsBackWithAFullClockAndTimeRunning) {
    for (const bool timeUp : {false, true}) {
        openLevel();
        if (timeUp) {
            countdown::time = 0;
            run(0.5s);
            EXPECT_FALSE(findNode("Joystick"));
        } else {
            tap(at("PauseButton"));
            // Before the pause has frozen the game, while the panel still grows.
            run(0.05s);
        }
        if (timeUp)
            tap(at("HomeButton"));
        else
            the<Pause>().Home();
        runToScene("SelectionScene");
        EXPECT_TRUE(timeRuns());
        EXPECT_NEAR(countdown::time, countdown::kFullTime, 0.05);
        run(1s);
        EXPECT_TRUE(timeRuns());
    }
}

TEST_F(LevelPopups, TheClockStopsOnceTheLevelIsFinished) {
    // The ward leaves a level by its switcher, an operation ends on its panel.
    const std::vector<std::function<void()>> endings{
        [] { the<SwitchNextScene>().switchtoGP4Scene(); },
        [] { the<PanelAnimation>().AnimatePanel(); },
    };
    for (const auto& end : endings) {
        openLevel();
        countdown::time = 0.5F;
        end();
        run(0.8s);
        EXPECT_FALSE(findNode("TimeUpPopup"));
        EXPECT_EQ(countdown::time, 0.5F);
    }

    // A popup that is already open closes.
    openLevel();
    countdown::time = 0;
    run(0.2s);
    countdown::levelFinished();
    run(0.2s);
    EXPECT_FALSE(findNode("TimeUpPopup"));
    EXPECT_TRUE(getNode("Joystick").isShown());
}

TEST_F(LevelPopups, AVideoAskedForWithoutAnAdStillGrantsAMinuteWhenOneIsWatched) {
    openLevel();
    countdown::time = 0;
    run(0.2s);
    tap(at("VideoButton"));
    EXPECT_EQ(the<countdown>().timerrewarded, "Videocompleted");
    the<countdown>().rewardvideosucuess();
    step();
    EXPECT_EQ(the<countdown>().timerText->text, "0:59");
    EXPECT_FALSE(findNode("TimeUpPopup"));
}

class LevelListEnding : public RealGame {
protected:
    void finish(int position, int unlocked) {
        launch();
        preferences().setInt(MyConstants::LevelNumberPref, position);
        preferences().setInt(MyConstants::UnlockedCharacters, unlocked);
        open([](Node& root) {
            Node& canvas = Canvas::create(root, "Hud", scenes::kHudLayer);
            scenes::addLevelListEnding(scenes::addWellDonePanel(canvas), canvas);
        });
        the<PanelAnimation>().AnimatePanel();
        run(1s);
    }
};

TEST_F(LevelListEnding, FinishingTheHighestEntryUnlocksTheNextOnce) {
    struct Case {
        int position, unlocked, after;
    };
    for (const Case& c : {Case{0, 1, 2}, Case{0, 5, 5}, Case{14, 15, 16}, Case{15, 16, 16}, Case{3, 4, 5}}) {
        finish(c.position, c.unlocked);
        EXPECT_EQ(unlockedCount(), c.after) << c.position << " " << c.unlocked;
        // Shown again for the same level.
        the<PanelAnimation>().ClosePanel();
        run(1s);
        the<PanelAnimation>().AnimatePanel();
        run(1s);
        EXPECT_EQ(unlockedCount(), c.after) << c.position << " " << c.unlocked;
    }
}

TEST_F(LevelListEnding, NextLeadsBackToTheListWhichStartsTheNextEntryUnlessThisWasTheLast) {
    for (const int position : {3, kLastPosition}) {
        finish(position, position + 1);
        tap(at("NextButton"));
        EXPECT_TRUE(findNode("Loading"));
        EXPECT_NEAR(runToScene("SelectionScene", 1s).count(), 0.1, 0.02);
        EXPECT_EQ(countdown::time, 150);
        step();
        step();
        EXPECT_EQ(findNode("Loading") != nullptr, position < kLastPosition) << position;
    }
}

TEST(LevelClock, ShowsMinutesAndTwoDigitsOfSeconds) {
    const std::vector<std::pair<float, std::string>> cases{{180, "3:00"},  {150, "2:30"}, {59.6F, "0:59"},
                                                           {0.3F, "0:00"}, {-2, "0:00"},  {3599.9995F, "0:00"}};
    for (const auto& [seconds, shown] : cases) EXPECT_EQ(countdown::TimeDisplayUpdate(seconds), shown) << seconds;
}

} // namespace
} // namespace support
