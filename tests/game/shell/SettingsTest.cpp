#include "fixtures/Fixtures.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/Addresses.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"
#include "game/shell/state/Progress.h"
#include "platform/files/PreferenceFile.h"
#include "scenes/pieces/Hud.h"

#include <filesystem>

namespace support {
namespace {

class Settings : public RealGame {
protected:
    void openCog() {
        tap(at("CogButton"));
        run(0.6s);
    }

    bool musicStarted() const {
        return std::ranges::any_of(outside.startedClips,
                                   [](const std::string& clip) { return clip.starts_with("music/"); });
    }

    /// Quits, saving the preferences to the data folder as the app does, and starts again from what it finds there.
    void relaunchFromDisk() {
        const auto folder = std::filesystem::temp_directory_path() / fmt::format("shell-relaunch-{}", ::getpid());
        std::filesystem::remove_all(folder);
        {
            platform::PreferenceFile saved(folder);
            saved.preferences() = outside.preferences;
            saved.save();
        }
        outside.preferences = platform::PreferenceFile(folder).preferences();
        std::filesystem::remove_all(folder);
        outside.startedClips.clear();
        launch();
    }
};

TEST_F(Settings, TheSoundSwitchAndTheProgressSurviveARelaunch) {
    launch();
    ASSERT_TRUE(musicStarted());
    openCog();
    tap(at("MusicButton"));
    EXPECT_FALSE(MyUtils::GetBool(MyConstants::KEY_SOUND));
    // As the final screen of the first entry does.
    applyUnlockRule();

    relaunchFromDisk();
    EXPECT_FALSE(MyUtils::GetBool(MyConstants::KEY_SOUND));
    EXPECT_FALSE(musicStarted());
    EXPECT_EQ(unlockedCount(), 2);
    openCog();
    EXPECT_EQ(getNode("MusicButton").descendant("Icon").get<Image>().picture, Picture("ui/buttons/music_off"));

    tap(at("MusicButton"));
    relaunchFromDisk();
    EXPECT_TRUE(MyUtils::GetBool(MyConstants::KEY_SOUND));
    EXPECT_TRUE(musicStarted());
}

TEST_F(Settings, TheCogIgnoresATapWhileItsButtonsSlide) {
    launch();
    tap(at("CogButton"));
    run(0.2s);
    hand.tap(*at("CogButton").position());
    run(0.6s);
    EXPECT_TRUE(at("MusicButton").isTouchable());
    openCog();
    EXPECT_FALSE(at("MusicButton").isTouchable());
}

TEST_F(Settings, HomeFillsTheClockAndLeadsToTheSceneOfItsButton) {
    open("CharacterDetail", 3);
    countdown::time = 20;
    openCog();
    tap(at("CogHomeButton"));
    runToScene("SelectionScene", 1s);
    EXPECT_EQ(countdown::time, countdown::kFullTime);
}

TEST_F(Settings, TheSurgeryCogSwitchesTheSameKeyButLeavesTheMusicToTheNextScene) {
    open([](Node& root) { scenes::addSurgeryCog(Canvas::create(root), "MainMenu", scenes::kTopLeftButton); });
    openCog();
    tap(at("MusicButton"));
    EXPECT_FALSE(MyUtils::GetBool(MyConstants::KEY_SOUND));
    run(0.5s);
    outside.startedClips.clear();
    tap(at("MusicButton"));
    run(1s);
    EXPECT_TRUE(MyUtils::GetBool(MyConstants::KEY_SOUND));
    EXPECT_FALSE(musicStarted());

    // The ward's cog starts its tune at once.
    open("CharacterDetail");
    openCog();
    tap(at("MusicButton"));
    run(0.5s);
    outside.startedClips.clear();
    tap(at("MusicButton"));
    EXPECT_TRUE(musicStarted());
}

/// A tune of either half is playing.
bool musicPlays() {
    return wardSound()._bgMusic->isPlaying() || surgerySound()._bgMusic->isPlaying() ||
           surgerySound()._MainMenuBG->isPlaying();
}

// The hub and every operation have the surgery half's cog. Its music button silences the tune at once, and the key it
// switches keeps both halves quiet; its home leads out of the scene with a full clock.
TEST_F(Settings, TheHubAndEveryOperationHaveTheCogWhichSilencesTheWholeGame) {
    for (const auto& [scene, home] : {std::pair{"SurgeryHub", "MainMenu"},
                                      {"Eye", "SelectionScene"},
                                      {"Asthma", "SelectionScene"},
                                      {"Face", "SelectionScene"},
                                      {"Knee", "SelectionScene"},
                                      {"Ribcage", "SelectionScene"},
                                      {"Stomach", "SelectionScene"},
                                      {"BloodCount", "SelectionScene"},
                                      {"Throat", "SelectionScene"}}) {
        SCOPED_TRACE(scene);
        open(scene);
        run(1s);
        surgerySound().PlayBgMusic();
        ASSERT_TRUE(musicPlays());
        openCog();
        tap(at("MusicButton"));
        EXPECT_FALSE(MyUtils::GetBool(MyConstants::KEY_SOUND));
        EXPECT_FALSE(musicPlays());
        EXPECT_EQ(getNode("MusicButton").descendant("Icon").get<Image>().picture, Picture("ui/buttons/music_off"));

        countdown::time = 20;
        outside.startedClips.clear();
        tap(at("CogHomeButton"));
        runToScene(home, 1s);
        // The operation's clock may tick once more before it goes.
        EXPECT_NEAR(countdown::time, countdown::kFullTime, 0.1F);
        run(2s);
        EXPECT_FALSE(musicStarted());
        MyUtils::SetBool(MyConstants::KEY_SOUND, true);
    }
}

// Beside each half's cog, a home button and a star are its two further ways: the menu at once, and that half's rate
// page: the surgery half's from the hub, the game's own store page from the ward's chart.
TEST_F(Settings, TheHomeAndStarBesideEachCogAreItsWaysToTheMenuAndTheRatePage) {
    for (const auto& [scene, page] :
         {std::pair{"SurgeryHub", &Addresses::ratePage}, std::pair{"CharacterDetail", &Addresses::storePage}}) {
        SCOPED_TRACE(scene);
        outside.openedLinks.clear();
        open(scene);
        run(1s);
        tap(at("RateButton"));
        EXPECT_THAT(outside.openedLinks, testing::ElementsAre(addresses().*page));
        tap(at("HomeButton"));
        EXPECT_LT(runToScene("MainMenu", 1s).count(), 0.1);
    }
}

/// Each button's one effect, of which a double tap must not make two.
struct DoubleTap {
    std::string scene;
    std::string button;
    int loads = 0;
    int links = 0;
};

TEST_F(Settings, ADoubleTapOnAButtonStartsNothingTwice) {
    const std::vector<DoubleTap> cases{
        {"MainMenu", "PlayButton", 1},       {"MainMenu", "RateButton", 0, 1},     {"MainMenu", "MoreButton", 0, 1},
        {"MainMenu", "PrivacyButton", 0, 1}, {"CharacterDetail", "NextButton", 1}, {"SelectionScene", "BackButton", 1},
        {"SelectionScene", "Level1", 1},
    };
    for (const DoubleTap& c : cases) {
        if (c.scene == "MainMenu")
            launch();
        else
            open(c.scene);
        run(2s);
        const int loadsBefore = world().scenes.loadCount();
        outside.openedLinks.clear();
        doubleTap(at(c.button));
        run(6s);
        EXPECT_EQ(world().scenes.loadCount() - loadsBefore, c.loads) << c.button;
        EXPECT_EQ(std::ssize(outside.openedLinks), c.links) << c.button;
    }

    // A switch switches once.
    launch();
    openCog();
    doubleTap(at("MusicButton"));
    run(1s);
    EXPECT_FALSE(MyUtils::GetBool(MyConstants::KEY_SOUND));
}

} // namespace
} // namespace support
