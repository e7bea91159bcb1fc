/*
 * Tries the smaller pieces of the shell one at a time on a canvas: bars, eyes, sound effects and
 * popups. `build` loads a scene with the piece and runs its first frame; the test then calls the
 * piece or raises its events, lets time run, and reads the result from nodes, images or the
 * records in `outside`. Several pieces are reached through a static instance or shared events, so
 * they must be built before these are used. Setting the clock's time scale to zero shows which
 * waits belong to game time.
 */
#include "fixtures/Fixtures.h"
#include "game/shell/eyes/DragEvents.h"
#include "game/shell/eyes/LookAtMouse.h"
#include "game/shell/hud/ProgressBar.h"
#include "game/shell/popups/PanelAnimation.h"
#include "scenes/pieces/Hud.h"
#include "scenes/pieces/Popups.h"
#include "scenes/pieces/SoundEffects.h"

#include <array>

namespace support {
namespace {

using testing::ElementsAre;

class Pieces : public BareWorld {
protected:
    /// Loads a scene of the pieces that `build` adds to a canvas, and runs its first frame.
    void build(const std::function<void(Node&)>& add) {
        load([add](Node& root) { add(Canvas::create(root)); });
        step();
    }
};

TEST_F(Pieces, TheWardBarEasesTowardsItsValueWithinBounds) {
    build([](Node& canvas) {
        Node& owner = canvas.addChild("Vein");
        scenes::addWardBar(canvas, {0, 0}, owner);
    });
    auto& bar = the<game::ProgressBar>();
    // The cases build on each other: the bar rises to 1, falls from there to 0, then rises to 0.4.
    // Values outside 0 to 1 end at the nearer bound.
    for (const auto& [given, reached] : {std::pair{1.7F, 1.F}, {-0.2F, 0.F}, {0.4F, 0.4F}}) {
        bar.UpdateBarFill(given);
        run(0.1s);
        // For the fall to 0 this asks for more than 0.05 after 0.1 s, which a bar that jumped to
        // its value would fail. For the rises it asks that the bar has set off.
        EXPECT_GT(bar.progressBarFill->fill(), 0.1F * std::abs(reached - 0.5F));
        run(1s);
        EXPECT_NEAR(bar.progressBarFill->fill(), reached, 1e-3) << given;
    }
    // By its height, it keeps its width.
    bar.useScale = true;
    bar.progressBarFill->node().scale = {0.5, 0};
    bar.UpdateBarFill(1);
    run(1s);
    EXPECT_NEAR(bar.progressBarFill->node().scale.y, 1, 1e-3);
    EXPECT_EQ(bar.progressBarFill->node().scale.x, 0.5);
}

TEST_F(Pieces, TheStepBarAddsTheSharesOfHitsAndFillsUpAtTheEnd) {
    Kelvora::ProgressBar* added = nullptr;
    for (int scene = 0; scene < 2; ++scene) {
        // The bar of the scene before has gone with it.
        build([&](Node& canvas) { added = &scenes::addSurgeryBar(canvas); });
        EXPECT_EQ(Kelvora::ProgressBar::instance.get(), added);
    }
    auto& bar = *Kelvora::ProgressBar::instance;

    bar.FillingBar(0.25F);
    run(0.1s);
    // Comes 0.1 s after the first share, and the bar must still end at 0.25 + 0.25 = 0.5, whatever
    // it showed at that moment.
    bar.FillingBar(0.25F);
    run(1s);
    EXPECT_NEAR(bar.fillBar->fill(), 0.5F, 1e-3);
    EXPECT_FALSE(bar.Bar->isOpen());

    bar.BarArrive();
    // No time has run since the call, so the bar empties and its panel opens at once, without
    // easing.
    EXPECT_EQ(bar.fillBar->fill(), 0);
    EXPECT_TRUE(bar.Bar->isOpen());
    bar.BarBack();
    run(0.45s);
    EXPECT_TRUE(bar.Bar->isOpen());
    run(0.4s);
    EXPECT_NEAR(bar.fillBar->fill(), 1, 1e-3);
    EXPECT_FALSE(bar.Bar->isOpen());
    // The sum is back at zero, so the shares of the next step do not add to those of this one.
    EXPECT_EQ(bar.prevAmount, 0);
}

TEST_F(Pieces, ThePupilsFollowADraggedToolAsFarAsTheyMayAndComeBack) {
    std::array<Node*, 2> pupils{};
    build([&](Node& canvas) {
        for (int i = 0; i < 2; ++i) {
            Node& pupil =
                scenes::addImage(canvas, {.art = "people/faces/pupil_blue", .at = {-100.F + 200.F * i, 0}}).node();
            pupil.add<Kelvora::LookAtMouse>().maxDistance = 0.2F;
            pupils[i] = &pupil;
        }
    });
    const Vec2 rest = pupils[0]->worldPosition();
    const Vec2 otherRest = pupils[1]->worldPosition();
    // Straight above the first pupil, which therefore moves almost wholly upwards. The second is
    // pulled aside as well, so only its distance is checked.
    hand.press({-100, 400});
    dragEvents::thermoEyeOn.raise();
    run(2s);
    EXPECT_NEAR(length(pupils[0]->worldPosition() - rest), 0.2F, 1e-3);
    EXPECT_GT(pupils[0]->worldPosition().y, rest.y + 0.19F);
    EXPECT_NEAR(length(pupils[1]->worldPosition() - otherRest), 0.2F, 1e-3);

    // The finger is still down, so it is the event and not the lift that sends the pupils back.
    dragEvents::thermoEyeOff.raise();
    run(2s);
    EXPECT_NEAR(length(pupils[0]->worldPosition() - rest), 0, 1e-3);

    // A face that was put away during a drag, as a view changes, comes back at rest and follows the next drag.
    dragEvents::EyeiceEyeOn.raise();
    pupils[0]->hide();
    dragEvents::EyeiceEyeOff.raise();
    pupils[0]->show();
    run(2s);
    EXPECT_NEAR(length(pupils[0]->worldPosition() - rest), 0, 1e-3);
    dragEvents::EyeiceEyeOn.raise();
    run(2s);
    EXPECT_NEAR(length(pupils[0]->worldPosition() - rest), 0.2F, 1e-3);
    hand.lift();
}

TEST_F(Pieces, TheIrisTakesThePointersPixelsForFractionsOfTheViewAndSoRestsAtItsTopRightLimits) {
    moveIrish* iris = nullptr;
    build([&](Node& canvas) { iris = &canvas.addChild("Iris").add<moveIrish>(); });
    // On a screen of 720 x 1280 the view spans (-2.8125, -5) to (2.8125, 5) world units: pixel 0 is its near edge,
    // pixel 1 its far one, and every pixel past that lies beyond the limits.
    struct Case {
        Vec2 pointer;
        Vec2 place;
    };
    for (const auto& [pointer, place] :
         {Case{{0, 0}, {15, 16}}, Case{{360, 640}, {15, 16}}, Case{{-360, -640}, {-2.8125F, -5}},
          Case{{-360, 0}, {-2.8125F, 16}}, Case{{-359, -640}, {2.8125F, -5}}}) {
        // The pointer counts from the middle of the screen, so (0, 0) is pixel (360, 640). Across,
        // -2.8125 + 360 × 5.625 is about 2022, cut to the limit of 15; upwards, -5 + 640 × 10 =
        // 6395 is cut to 16. Pixel 1 gives -2.8125 + 5.625 = 2.8125, within the limits.
        hand.press(pointer);
        step();
        EXPECT_EQ(iris->node().position, place) << pointer.x << ", " << pointer.y;
        hand.lift();
    }
    // The same corner pixel gave -2.8125 before; the new limit now cuts it to -2, while the height
    // stays at -5.
    iris->xmin = -2;
    hand.press({-360, -640});
    step();
    EXPECT_EQ(iris->node().position, Vec2(-2, -5));
    hand.lift();
}

TEST_F(Pieces, EffectsPlayByNumberAfterTheirDelay) {
    build([](Node& canvas) { scenes::addSoundEffects(canvas); });
    auto& effects = the<SoundEffectPlay>();
    outside.startedClips.clear();
    effects.audioClipSound(7, 1s);
    effects.audioClipSound(0, 0s);
    // Neither 11 nor -1 has a clip: they must be passed over without a sound and without
    // disturbing the effect still waiting.
    effects.audioClipSound(11, 0s);
    effects.audioClipSound(-1, 0s);
    run(0.5s);
    EXPECT_THAT(outside.startedClips, ElementsAre("ui/tap"));
    world().clock.timeScale = 0;
    run(1s);
    EXPECT_THAT(outside.startedClips, ElementsAre("ui/tap"));
    world().clock.timeScale = 1;
    // Game time is now at 0.5 + 0.6 = 1.1 s, past the delay of 1 s. The frozen second did not
    // count.
    run(0.6s);
    EXPECT_THAT(outside.startedClips, ElementsAre("ui/tap", "tools/fill"));
}

TEST_F(Pieces, APanelOpensInTwoStepsAndTimeScaleZeroHoldsIt) {
    build([](Node& canvas) { scenes::addWellDonePanel(canvas); });
    auto& panel = the<PanelAnimation>();
    panel.AnimatePanel();
    run(0.3s);
    // First step: the overlay has reached its opacity while the popup has yet to grow. The popup
    // follows by 0.65 s of game time.
    EXPECT_NEAR(panel.Overlay->colour.a, 0.85F, 0.02);
    EXPECT_NEAR(panel.popUp->scale.x, 0, 0.02);
    world().clock.timeScale = 0;
    run(1s);
    EXPECT_NEAR(panel.popUp->scale.x, 0, 0.02);
    world().clock.timeScale = 1;
    run(0.35s);
    EXPECT_NEAR(panel.popUp->scale.x, 1, 1e-3);

    panel.ClosePanel();
    run(0.7s);
    EXPECT_FALSE(panel.popUp->isShown());
    panel.AnimatePanel();
    step();
    // Opening again must start from nothing; values left over from the first opening would show
    // here after one step.
    EXPECT_LT(panel.Overlay->colour.a, 0.1F);
    EXPECT_LT(panel.popUp->scale.x, 0.1F);
}

TEST_F(Pieces, TheRatePopupTakesTheTouchesUnderItAndStaysAwayOnceRated) {
    int taps = 0;
    build([&](Node& canvas) {
        scenes::addButton(canvas, {.name = "Behind", .icon = "play", .at = {0, -500}})
            .onClick(canvas.add<Script>(), [&] { ++taps; });
        scenes::addRatePopup(canvas);
    });
    auto& popup = *Kelvora::RatePopup::_instance;
    // Waits until the popup has settled, then taps the place on the screen and not the button
    // itself, so whatever lies on top gets the touch. `taps` rises only when nothing was in the
    // way.
    const auto tapBehind = [&] {
        run(1s);
        hand.tap(*at("Behind").position());
    };
    tapBehind();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(at("LaterButton").isTouchable());

    popup.ShowRatePopup();
    tapBehind();
    EXPECT_EQ(taps, 1);
    tap(at("LaterButton"));
    tapBehind();
    EXPECT_EQ(taps, 2);

    popup.ShowRatePopup();
    run(1s);
    tap(at("RateNowButton"));
    EXPECT_EQ(outside.openedLinks.size(), 1);
    EXPECT_EQ(preferences().getInt("RATE_CLICKED"), 1);
    popup.ShowRatePopup();
    tapBehind();
    // The count rises from 2 to 3 although the popup was asked for again: once rated, it no longer
    // opens to take the touch.
    EXPECT_EQ(taps, 3);
}

} // namespace
} // namespace support
