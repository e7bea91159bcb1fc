/*
 * Checks when the drag hints appear and which way their hand slides, first on hints built in a
 * bare world and then on those of the stomach operation. A hint starts its wait when its node is
 * shown, and its hand appears about a second later, so the tests show the node, run for a measured
 * time and read the hand's position. The stomach tests have to serve the right tool and park it
 * before its hint comes up.
 */
#include "game/surgery/frame/DragHint.h"
#include "fixtures/Fixtures.h"
#include "game/surgery/clinic/stomach/StomachOpening.h"
#include "game/surgery/frame/Knife.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace support {
namespace {

using game::Kelvora::DragHint;
using game::Kelvora::DragHintRect;

class DragHints : public BareWorld {
protected:
    // Each call loads a new world, so a hint returned by an earlier call must not be used
    // afterwards. The script is handed out of the loader through a Ref, which is filled only once
    // the load has run.
    DragHintRect& hint() {
        Ref<DragHintRect> made;
        load([&made](Node& root) {
            Node& node = root.addChild("Hint");
            // Hidden from the start, so that the test decides when the hint's wait begins.
            node.hide();
            auto& script = node.add<DragHintRect>();
            script.hand = node.addChild("Hand");
            script.circle = node.addChild("Circle");
            made = script;
        });
        step();
        return *made;
    }
};

TEST_F(DragHints, AHintShownAndHiddenWithinASecondShowsNothing) {
    DragHintRect& slide = hint();
    slide.node().show();
    run(0.5s);
    slide.node().hide();
    run(1s);
    slide.node().show();
    EXPECT_FALSE(slide.hand->isShown());
    // The hint has now been shown for 1.4 s in all, but only 0.9 s since it last appeared. The
    // hand would be out if the first half second still counted.
    run(0.9s);
    EXPECT_FALSE(slide.hand->isShown());
}

TEST_F(DragHints, TheHandSlidesTheWayThatTheToolSays) {
    for (const auto& [rightToLeft, end] : {std::pair{true, -80.F}, {false, 88.5F}}) {
        DragHintRect& slide = hint();
        slide.isRightToLeft = rightToLeft;
        slide.node().show();
        // The waiting second plus nearly all of the first slide, so the hand is close to its end
        // point but has not started over.
        run(1.95s);
        EXPECT_TRUE(slide.hand->isShown());
        EXPECT_NEAR(slide.hand->position.x, end, 0.5F) << rightToLeft;
    }
}

TEST_F(DragHints, ASpriteHintKeepsItsHandsSizeOnScreenUnderAScaledParent) {
    Ref<DragHint> made;
    load([&made](Node& root) {
        Node& big = root.addChild("Big");
        big.setScale(2.5F);
        Node& node = big.addChild("Hint");
        node.hide();
        auto& script = node.add<DragHint>();
        script.hand = node.addChild("Hand");
        script.circle = node.addChild("Circle");
        script.handToLeft = -1.5F;
        made = script;
    });
    step();
    made->node().show();
    step();
    // The length of the world matrix's first column is the hand's width scale on screen. Under a
    // parent of 2.5 the hand's own scale must be 0.16 to give 0.4.
    EXPECT_NEAR(length(Vec2(made->hand->toWorld()[0])), 0.4F, 1e-4F);
    run(1.95s);
    EXPECT_NEAR(made->hand->position.x, -1.5F, 0.05F);
    // Unlike the hand's size, the distance it slides does grow with the parent: -1.5 becomes
    // -3.75.
    EXPECT_NEAR(made->hand->worldPosition().x, -1.5F * 2.5F, 0.1F);
}

/// The drag hints of the stomach's scalpel and retractor.
class StomachDragHints : public RealGame {
protected:
    void serve(int tool, bool inside = false) {
        open("Stomach");
        if (inside) {
            auto& views = the<game::Kelvora::SwitchScene>();
            views.CharaterScene->hide();
            views.ZoomScene->show();
        }
        auto& tray = the<game::Kelvora::ToolsManager>();
        // Set before FirstTool, so that the tray begins with this tool and the earlier steps are
        // skipped.
        tray.tool_no = tool;
        tray.FirstTool();
        run(1.5s);
    }

    /// How far the hint's hand gets from where it presses, along `way` on the screen, in a second of its slides.
    float slideAlong(Node& hint, Vec2 way) {
        // Starting from 0 means that a hand moving only against `way` gives 0, not a negative
        // number. This lets the tests rule out a direction with a small upper limit.
        float furthest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            step();
            furthest = std::max(furthest, dot(hint.get<DragHint>().hand->worldPosition() - hint.worldPosition(), way));
        }
        return furthest;
    }
};

TEST_F(StomachDragHints, TheParkedBladeShowsASlideDownItsCutUntilTheCutIsDone) {
    serve(0);
    Node& hint = *getNode("Scalpel").child(0).get<game::Kelvora::DragKnife>().hintChild;
    ASSERT_NE(hint.find<DragHint>(), nullptr);
    drag(at("Scalpel"), at("KnifeCollider"));
    run(0.2s);
    // The hint's node is up at once. Its hand needs the further second that is run next.
    EXPECT_TRUE(hint.isShown());
    // A second after the park the hand presses on the blade, and then slides down along the cut, not aside.
    run(1s);
    EXPECT_GT(slideAlong(hint, {0, -1}), 0.9F);
    EXPECT_LT(slideAlong(hint, {1, 0}), 0.05F);
    EXPECT_LT(slideAlong(hint, {-1, 0}), 0.05F);

    const Vec2 blade = *at("ScalpelInHand").position();
    hand.press(blade);
    for (int frame = 1; frame <= 20; ++frame) hand.moveTo(blade - Vec2(0, 8.F * static_cast<float>(frame)));
    hand.lift();
    run(0.3s);
    EXPECT_FALSE(hint.isShown());
}

TEST_F(StomachDragHints, TheHookedStickShowsEachTissuePulledItsOwnWay) {
    serve(2, true);
    auto& stick = the<game::Kelvora::Stomach_Stick>();
    Node& hint = *stick.dragHint;
    ASSERT_NE(hint.find<DragHint>(), nullptr);
    for (const auto& [tissue, side] : {std::pair{"tissue_left", -1.F}, {"tissue_right", 1.F}}) {
        // The second tissue has to wait here until the stick is armed again after the first.
        runUntil([&stick] { return game::Kelvora::isArmed(stick.node()); });
        drag(at("Stick"), at(tissue));
        run(1.5s);
        ASSERT_TRUE(hint.isShown()) << tissue;
        // For the left tissue the side is -1, so the hand must get more than 0.8 to the left and
        // hardly at all to the right.
        EXPECT_GT(slideAlong(hint, {side, 0}), 0.8F) << tissue;
        EXPECT_LT(slideAlong(hint, {-side, 0}), 0.05F) << tissue;
        tap(at("StickInPos"));
        run(0.1s);
        EXPECT_FALSE(hint.isShown()) << tissue;
    }
}

} // namespace
} // namespace support
