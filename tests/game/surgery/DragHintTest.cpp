#include "game/surgery/frame/DragHint.h"
#include "fixtures/Fixtures.h"

namespace support {
namespace {

using game::Kelvora::DragHintRect;

class DragHints : public BareWorld {
protected:
    DragHintRect& hint() {
        Ref<DragHintRect> made;
        load([&made](Node& root) {
            Node& node = root.addChild("Hint");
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
    run(0.9s);
    EXPECT_FALSE(slide.hand->isShown());
}

TEST_F(DragHints, TheHandSlidesTheWayThatTheToolSays) {
    for (const auto& [rightToLeft, end] : {std::pair{true, -80.F}, {false, 88.5F}}) {
        DragHintRect& slide = hint();
        slide.isRightToLeft = rightToLeft;
        slide.node().show();
        run(1.95s);
        EXPECT_TRUE(slide.hand->isShown());
        EXPECT_NEAR(slide.hand->position.x, end, 0.5F) << rightToLeft;
    }
}

} // namespace
} // namespace support
