#include "fixtures/Fixtures.h"
#include "game/shell/routing/Fade.h"
#include "game/shell/routing/SwitchNextScene.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/start/MainMenuScript.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"
#include "game/shell/state/StaticVariables.h"

namespace support {
namespace {

class Fades : public BareWorld {
protected:
    /// As the scenes have them: a canvas of its own that is all cover.
    template <class F>
    F& addFade(Node& root, const char* name) {
        Node& node = Canvas::create(root, name);
        node.add<Image>();
        return node.add<F>();
    }
};

TEST_F(Fades, TheWardFadeMovesInRealTimeAndSwitchesOffInGameTime) {
    Fade* fade = nullptr;
    load([&](Node& root) { fade = &addFade<Fade>(root, "Fade"); });
    step();
    auto& image = fade->node().get<Image>();
    // The scene opens covered, and clears over 2 s.
    run(1s);
    EXPECT_NEAR(image.opacity, 0.5, 0.05);
    run(1.05s);
    EXPECT_FALSE(image.isEnabled());

    fade->FadeInFadeOut();
    run(1.1s);
    EXPECT_EQ(image.opacity, 1);
    run(0.6s);
    EXPECT_NEAR(image.opacity, 0.5, 0.05);
    // Frozen, the opacity still moves but the image is not switched off until time runs again.
    world().clock.timeScale = 0;
    run(2s);
    EXPECT_EQ(image.opacity, 0);
    EXPECT_TRUE(image.isEnabled());
    world().clock.timeScale = 1;
    run(0.6s);
    EXPECT_FALSE(image.isEnabled());

    // Covering before a scene change leaves the screen covered.
    fade->FadeIn();
    run(3s);
    EXPECT_EQ(image.opacity, 1);
    EXPECT_TRUE(image.isEnabled());
}

TEST_F(Fades, CoveringWhileTheScreenIsStillBeingUncoveredLeavesItCovered) {
    struct Case {
        bool delayedStart;
        Seconds coveredAt;
    };
    // Uncovered at once, and a second late, covered before that second is out and after it.
    for (const Case& c : {Case{false, 0.5s}, Case{true, 0.5s}, Case{true, 1.5s}}) {
        SCOPED_TRACE(fmt::format("delayed {}, covered after {} s", c.delayedStart, c.coveredAt.count()));
        Fade* fade = nullptr;
        load([&](Node& root) {
            fade = &addFade<Fade>(root, "Fade");
            fade->delayFadeInStart = c.delayedStart;
        });
        step();
        run(c.coveredAt);
        auto& image = fade->node().get<Image>();
        ASSERT_GT(image.opacity, 0.5) << "the screen is still mostly covered";
        fade->FadeIn();
        // Past the end of the uncovering, which would have switched the image off.
        run(2.5s);
        EXPECT_TRUE(image.isEnabled());
        EXPECT_EQ(image.opacity, 1);
    }
}

TEST_F(Fades, TheFirstSurgeryFadeIsKeptAndLaterOnesGo) {
    Ref<Kelvora::Fade> second;
    load([&](Node& root) {
        addFade<Kelvora::Fade>(root, "FirstFade");
        second = addFade<Kelvora::Fade>(root, "SecondFade");
    });
    step();
    const Ref<Kelvora::Fade> first = Kelvora::Fade::_Fade;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->node().name(), "FirstFade");
    EXPECT_FALSE(second);

    load([&](Node& root) { second = addFade<Kelvora::Fade>(root, "NextScenesFade"); });
    step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Kelvora::Fade::_Fade.get(), first.get());
    ASSERT_TRUE(first);

    // The quick blink of the operations: covered after 0.5 s, clear 1.1 s after the call.
    auto& image = first->node().get<Image>();
    first->FadeInFadeOut();
    run(0.55s);
    EXPECT_EQ(image.opacity, 1);
    run(0.6s);
    EXPECT_EQ(image.opacity, 0);
    run(1.1s);
    EXPECT_FALSE(image.isEnabled());
}

TEST_F(Fades, TheSpriteFadeClearsAtStartAndBlinksWithAPause) {
    Kelvora::FadeSP* fade = nullptr;
    load([&](Node& root) {
        Node& node = root.addChild("ViewFade");
        node.add<Sprite>();
        fade = &node.add<Kelvora::FadeSP>();
    });
    step();
    const Sprite& sprite = fade->node().get<Sprite>();
    EXPECT_EQ(Kelvora::FadeSP::_fade.get(), fade);
    run(1.05s);
    EXPECT_EQ(sprite.colour.a, 0);

    fade->FadeInFadeOut();
    run(1.05s);
    EXPECT_EQ(sprite.colour.a, 1);
    run(0.1s);
    EXPECT_EQ(sprite.colour.a, 1);
    run(1.1s);
    EXPECT_EQ(sprite.colour.a, 0);
}

TEST_F(Fades, ALaterSurgerySoundControllerSwitchesTheEffectsBackOnAndGoes) {
    Ref<Kelvora::SoundController> copy;
    load([](Node& root) { root.addChild("Sounds").add<Kelvora::SoundController>(); });
    step();
    const Ref<Kelvora::SoundController> first = Kelvora::SoundController::_SC;
    MyUtils::SetBool(MyConstants::SFX_KEY_SOUND, false);

    load([&](Node& root) { copy = root.addChild("Sounds").add<Kelvora::SoundController>(); });
    step();
    EXPECT_TRUE(MyUtils::GetBool(MyConstants::SFX_KEY_SOUND));
    EXPECT_FALSE(copy);
    ASSERT_TRUE(first);
    EXPECT_EQ(Kelvora::SoundController::_SC.get(), first.get());
}

TEST_F(RealGame, TheWardSplashSwitchesSoundOnAtEveryLaunchTheSurgerySplashOnlyAtTheFirst) {
    using Keys = Kelvora::MyConstants;
    for (const char* flag : {Keys::EYE_PLAYED, Keys::KNEE_PLAYED, Keys::heart_aorta_played})
        outside.preferences.setInt(flag, 1);
    launch();
    EXPECT_TRUE(MyUtils::GetBool(Keys::KEY_SOUND));
    EXPECT_TRUE(MyUtils::GetBool(Keys::KEY_IS_APP_LAUNCHED_FIRST_TIME));
    // The heart operation that the list leaves out is not counted.
    EXPECT_EQ(MyUtils::GetInt(Keys::LEVELS_PLAYED), 2);

    MyUtils::SetBool(Keys::KEY_SOUND, false);
    launch();
    EXPECT_FALSE(MyUtils::GetBool(Keys::KEY_SOUND));
    launch({.variants = {.wardSplash = true}});
    EXPECT_TRUE(MyUtils::GetBool(Keys::KEY_SOUND));
    EXPECT_TRUE(MyUtils::GetBool(Keys::SFX_KEY_SOUND));
}

TEST_F(RealGame, PlayLeadsToTheSelectionOnceFourSecondsAfterTheFirstPress) {
    launch();
    const int loads = world().scenes.loadCount();
    auto& menu = the<MainMenuScript>();
    menu.PlayButtonPress();
    run(1s);
    menu.PlayButtonPress();
    EXPECT_TRUE(getNode("Loading").isShown());
    const Seconds waited = 1s + runToScene("SelectionScene", 5s);
    EXPECT_NEAR(waited.count(), 4, 0.05);
    run(5s);
    EXPECT_EQ(world().scenes.loadCount(), loads + 1);
}

class Switcher : public RealGame {
protected:
    /// Asks for the blood-sample scene from the examination, and flips the variant while the fade covers the screen.
    std::string afterExamination(int patient, bool variantAtCall, bool variantAtLoad) {
        open("GamePlay1", patient, variantAtCall);
        the<SwitchNextScene>().switchtoGP2Scene();
        run(0.5s);
        StaticVariables::sceneTypeBool = variantAtLoad;
        runUntil([] { return world().scenes.currentName() != "GamePlay1"; }, 2s);
        return world().scenes.currentName();
    }
};

TEST_F(Switcher, TheVariantIsTheOneThatHoldsWhenTheFadeHasCoveredTheScreen) {
    EXPECT_EQ(afterExamination(2, true, false), "WristGamePlay2");
    EXPECT_EQ(afterExamination(2, false, true), "GamePlay2");
    // The baby gives no blood sample.
    EXPECT_EQ(afterExamination(1, true, true), "GamePlay4");
}

TEST_F(Switcher, APauseThatFreezesTheGameJustAfterTheLastStepStillLeavesForTheNextScene) {
    open("GamePlay1", 2, true);
    run(1s);
    tap(at("PauseButton"));
    // The last step ends as the popup opens; it freezes the game a moment later, under the fade.
    the<SwitchNextScene>().switchtoGP2Scene();
    run(0.3s);
    ASSERT_EQ(world().clock.timeScale, 0);
    runToScene("GamePlay2", 1s);
    EXPECT_EQ(world().clock.timeScale, 1);
}

} // namespace
} // namespace support
