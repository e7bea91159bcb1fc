/*
 * Puts the decorative scripts of the shell on a single node in a bare world and checks what they
 * do to scales, positions, shine and layer orders. `build` loads a fresh scene, lets the test add
 * its scripts, and runs one step before handing the node back. The tests then move time on with
 * `run` and `step`, so each check depends on the total of the waits before it. The width fit also
 * depends on the screen size in the world's view, which has to be set before `build`.
 */
#include "fixtures/Fixtures.h"
#include "game/shell/decor/ScreenFit.h"
#include "game/shell/decor/SmallAnimations.h"
#include "game/shell/decor/TweenPlayer.h"
#include "game/shell/state/MyConstants.h"
#include "scenes/pieces/Basics.h"
#include "scenes/shell/Title.h"

namespace support {
namespace {

class Decor : public BareWorld {
protected:
    // `made` carries the node out of the load callback. Its position of (100, 50) matters to the
    // move test, which expects to start there again.
    Node& build(const std::function<void(Node&)>& add) {
        Node* made = nullptr;
        load([&](Node& root) {
            made = &Canvas::create(root).addChild("Decor", {100, 50});
            add(*made);
        });
        step();
        return *made;
    }
};

TEST_F(Decor, TheTitleLettersHopOneAfterAnotherEveryTwoSeconds) {
    Node& root = build([](Node& canvas) { scenes::addTitle(canvas, {0, 0}); });
    const auto& letters = root.child(0).get<LettersAnimation>().letters;
    const auto raised = [&] {
        return std::ranges::count_if(letters, [](const Ref<Node>& letter) { return letter->position.y > 1; });
    };
    run(1.05s);
    EXPECT_EQ(raised(), 0);
    run(0.1s);
    EXPECT_EQ(raised(), 1);
    EXPECT_NEAR(letters.front()->position.y, 12, 0.5);
    // Thirteen letters take 0.1 s + 13 × 0.11 s.
    run(1.45s);
    // The waits add up to 2.6 s here, when the last letter is down again, and to 3.35 s at the
    // final check, when the next round has its first letter up.
    EXPECT_EQ(raised(), 0);
    EXPECT_EQ(letters.back()->position.y, 0);
    run(0.75s);
    EXPECT_EQ(raised(), 1);
}

TEST_F(Decor, ATweenPlayerReplaysOnEveryEnableAndReversesToWhereItWasMade) {
    Node& node = build([](Node& canvas) {
        auto& player = canvas.add<TweenPlayer>();
        player.callType = TweenPlayer::CallType::WhenEnabled;
        player.useCallDelay = true;
        player.callDelayTime = 0.5s;
        player.playFromInitialValues = true;
        player.tweenType = TweenPlayer::TweenType::ScaleTo;
        player.tweenValue = {2, 3};
        player.duration = 0.2F;
        player.easeType = Ease::Linear;
    });
    auto& player = node.get<TweenPlayer>();
    for (int enable = 0; enable < 2; ++enable) {
        if (enable > 0) {
            player.disable();
            player.enable();
        }
        // The delay of 0.5 s and the 0.2 s of tween end at 0.7 s: nothing has moved at 0.45 s, and
        // all is done at 0.85 s. On the second pass the scale must also have left (2, 3) for (1,
        // 1) before the delay is over.
        run(0.45s);
        EXPECT_EQ(node.scale, Vec2(1, 1)) << enable;
        run(0.4s);
        EXPECT_EQ(node.scale, Vec2(2, 3)) << enable;
    }
    player.PlayTweenReverse();
    // Shorter than the call delay of 0.5 s, so this passes only if the reverse starts without
    // waiting for it.
    run(0.3s);
    EXPECT_EQ(node.scale, Vec2(1, 1));

    // A move from somewhere goes from the start back to wherever the node now is.
    player.tweenType = TweenPlayer::TweenType::MoveFrom;
    node.position = {300, 300};
    player.PlayTweenReverse();
    step();
    // The way to (300, 300) is about 320 units long. A tolerance of 60 leaves room for what the
    // first step already covers.
    EXPECT_NEAR(length(node.position - Vec2(100, 50)), 0, 60);
    run(0.3s);
    EXPECT_EQ(node.position, Vec2(300, 300));
}

TEST_F(Decor, TheShineSweepsAtItsSpeedAndGoesOnFromWhereItWasStopped) {
    Node& node = build([](Node& canvas) {
        scenes::addImage(canvas, {.art = "ui/hud/clock"});
        canvas.add<Shine>();
        auto& sweep = canvas.add<SliderShineAnim>();
        sweep.speed = 2;
        sweep.repeatWaitTime = 1s;
    });
    const Shine& shine = node.get<Shine>();
    run(0.3s);
    EXPECT_NEAR(shine.location, 0.6F, 0.1F);
    const float stoppedAt = shine.location;
    node.get<SliderShineAnim>().disable();
    run(1s);
    node.get<SliderShineAnim>().enable();
    step();
    EXPECT_NEAR(shine.location, stoppedAt, 0.05F);
    // From about 0.6 at speed 2, the sweep passes 1 after 0.2 s and goes back to 0. The wait of 1
    // s then still holds 0.55 s in, and is over at 1.15 s.
    run(0.25s);
    EXPECT_EQ(shine.location, 0);
    run(0.5s);
    EXPECT_EQ(shine.location, 0);
    run(0.6s);
    EXPECT_GT(shine.location, 0);
}

TEST_F(Decor, WidthFitsFollowTheViewAndPublishTheirDifference) {
    world().view.screenSize = {720, 1280};
    Node& node = build([](Node& canvas) {
        scenes::addSprite(canvas, {.art = "ui/hud/clock"}).node().add<Kelvora::ScaleWidthToScreenWidth>();
        scenes::addSprite(canvas, {.art = "ui/hud/clock"}).node().add<Kelvora::ScaleWidthStrechToScreenWidth>();
    });
    // Read after the fit has scaled the node, so the ratio below holds only because these bounds
    // leave the node's scale out.
    const float spriteWidth = node.child(0).get<Sprite>().bounds().size().x;
    const float viewWidth = world().view.visibleWorld().size().x;
    EXPECT_NEAR(node.child(0).scale.x, viewWidth / spriteWidth, 1e-4);
    EXPECT_NEAR(node.child(0).scale.y, viewWidth / spriteWidth, 1e-4);
    EXPECT_EQ(node.child(1).scale.y, 1);
    EXPECT_NEAR(Kelvora::MyConstants::RESIZE_DIFF, 1 - viewWidth / spriteWidth, 1e-4);

    world().view.screenSize = {960, 1280};
    step();
    EXPECT_NEAR(node.child(0).scale.x, world().view.visibleWorld().size().x / spriteWidth, 1e-4);
}

TEST_F(Decor, ShiftingTheLayersMovesEverySpriteBelowEachTimeAndNothingElse) {
    Node& node = build([](Node& canvas) {
        scenes::addSprite(canvas, {.art = "ui/hud/clock"});
        canvas.addChild("Below").add<Sprite>().order = 2;
        canvas.add<Image>();
    });
    const ChangeLayeringOrder shift{.parent = node, .ordersToAdd = 3};
    shift.ChangeLayerOrder();
    shift.ChangeLayerOrder();
    // Each call adds 3 to what is there: 0 + 3 + 3 = 6, and 2 + 3 + 3 = 8. The image keeps its 0,
    // being no sprite and on the parent itself.
    EXPECT_EQ(node.child(0).get<Sprite>().order, 6);
    EXPECT_EQ(node.child(1).get<Sprite>().order, 8);
    EXPECT_EQ(node.get<Image>().order, 0);
}

} // namespace
} // namespace support
