// The hand that every tool family moves its tools with, tried on a tool of the test's own at each family's timing.

#include "game/shell/hand/Hand.h"
#include "fixtures/Fixtures.h"
#include "game/surgery/clinic/eye/EyeHandTools.h"
#include "game/surgery/clinic/face/FaceToolMove.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/kneerib/Forceps.h"
#include "game/ward/WardTool.h"

namespace support {
namespace {

using game::Grip;
using game::HandTiming;

/// A tool with a picture in the hand, one in the tray, and the swap of the two as its own `ChangeImages`.
class HeldTool : public Script {
public:
    Ref<Node> inHand;
    Ref<Node> inTray;
    Ref<Collider> box;
    std::vector<Ref<Node>> hints;
    std::optional<game::Hand> hand;
    // Counts the calls of `ChangeImages`, which tells a swap made once from one made twice or
    // cancelled.
    int swaps = 0;

    void ChangeImages() {
        ++swaps;
        game::Hand::swapBack(grip());
    }
    // Put together anew on each call, so it picks up the current hints and pictures. A test may
    // change its copy, as for a turned home, without touching the tool.
    Grip grip() const {
        return {.held = node(),
                .inHand = *inHand,
                .inTray = {.node = inTray.get()},
                .home = {0, 0},
                .hints = hints,
                .trigger = box.get()};
    }
};

class Hands : public BareWorld {
protected:
    /// A tool resting in a tray, whose hand swaps its pictures itself when `swaps` is set.
    HeldTool& toolInTray(const HandTiming& timing, bool swaps = true) {
        HeldTool* tool = nullptr;
        load([&](Node& root) {
            tray_ = &root.addChild("Tray");
            Node& node = tray_->addChild("Tool");
            tool = &node.add<HeldTool>();
            tool->inHand = node.addChild("InHand");
            // The picture in the hand, the box and the hint all start switched off, so that a
            // later check can see `take` switch them on.
            tool->inHand->hide();
            tool->inTray = tray_->addChild("TrayPicture");
            tool->box = node.add<Collider>(Vec2(100, 100));
            tool->box->disable();
            tool->hints = {root.addChild("Hint")};
            tool->hints.front()->hide();
        });
        step();
        // Without the routine the hand still moves the tool but has no swap to schedule.
        if (swaps)
            tool->hand.emplace(*tool, &HeldTool::ChangeImages, timing);
        else
            tool->hand.emplace(*tool, timing);
        return *tool;
    }

    // Both pictures are asked about, so a state with both shown or both hidden counts as neither
    // in the hand nor in the tray.
    static bool inTheHand(const HeldTool& tool) { return tool.inHand->isShown() && !tool.inTray->isShown(); }
    static bool inTheTray(const HeldTool& tool) { return !tool.inHand->isShown() && tool.inTray->isShown(); }

    // Set anew by each `toolInTray`, which loads another scene; a tool or tray from an earlier
    // call must not be used after that.
    Node* tray_ = nullptr;
};

/// Each family's numbers, as the game's behaviour gives them: the glide home, and the swap after a release and
/// after the way home from a step.
struct FamilyTiming {
    const char* family;
    HandTiming timing;
    Seconds glide;
    Seconds swap;
    Seconds swapOnReturn;
};

// The expected times are written out here instead of being read from the timings, so a changed
// constant fails the test. For the face and the ward the swap after a release comes 0.01 s after
// the glide has ended; for the others it comes during the glide or right at its end.
const std::vector<FamilyTiming> kFamilies{
    {"sprite operations", game::Kelvora::TrayDrag::kHand, 0.25s, 0.23s, 0.23s},
    {"knee and rib tools", game::Kelvora::UiStepTool::handTiming({}), 0.25s, 0.21s, 0.25s},
    {"knee and rib implant parts", game::Kelvora::UiStepTool::handTiming({.changeImagesAfter = 0.25s}), 0.25s, 0.25s,
     0.25s},
    {"knee and rib retractor", game::Kelvora::G1_D_Forcep::kHand, 0.25s, 0.21s, 0.21s},
    {"face", game::Kelvora::FSurgery_ToolMove1::kHand, 0.25s, 0.26s, 0.26s},
    {"ward", game::WardTool::kHand, 0.3s, 0.31s, 0.3s},
};

TEST_F(Hands, EachFamilyLetsGoGlidesHomeAndSwapsThePicturesBackAtItsOwnTimes) {
    for (const FamilyTiming& family : kFamilies) {
        SCOPED_TRACE(family.family);
        EXPECT_NEAR(family.timing.glide.count(), family.glide.count(), 1e-6);
        HeldTool& tool = toolInTray(family.timing);
        tool.hand->take(tool.grip());
        EXPECT_TRUE(inTheHand(tool));
        EXPECT_TRUE(tool.hints.front()->isShown());
        EXPECT_TRUE(tool.box->isEnabled());

        tool.node().position = {300, 200};
        tool.hand->letGo(tool.grip());
        EXPECT_FALSE(tool.hints.front()->isShown());
        EXPECT_FALSE(tool.box->isEnabled());
        // Looks 0.02 s before and 0.02 s after the swap: for the sprite operations, due at 0.23 s,
        // that is at 0.21 s and 0.25 s.
        run(family.swap - 0.02s);
        EXPECT_TRUE(inTheHand(tool)) << "swapped before its time";
        run(0.04s);
        EXPECT_TRUE(inTheTray(tool)) << "not swapped in time";
        // A whole glide more, so the tool has arrived in each family, and a second swap would have
        // shown in the count.
        run(family.glide);
        EXPECT_NEAR(glm::length(tool.node().position), 0, 0.01F);
        EXPECT_EQ(tool.swaps, 1);

        // Back from a step: under the tray again, wherever it was, with the swap of the way home.
        Node& elsewhere = tray_->parent()->addChild("Target");
        elsewhere.position = {100, 100};
        tool.hand->take(tool.grip());
        tool.node().setParent(elsewhere);
        tool.hand->bringHome(tool.grip(), *tray_);
        // Checked before any time has run: the tool changes its parent at the call, and the glide
        // then takes place under the tray.
        EXPECT_EQ(tool.node().parent(), tray_);
        run(family.swapOnReturn - 0.02s);
        EXPECT_TRUE(inTheHand(tool));
        run(0.04s);
        EXPECT_TRUE(inTheTray(tool));
    }
}

TEST_F(Hands, ATakeOnTheWayHomeKeepsTheToolInTheHandThoughASwapWasPending) {
    HeldTool& tool = toolInTray(game::Kelvora::TrayDrag::kHand);
    tool.hand->take(tool.grip());
    tool.hand->letGo(tool.grip());
    run(0.1s);
    // The swap is due at 0.23 s and only 0.1 s has passed. Without this check the test could pass
    // with nothing left to cancel.
    ASSERT_TRUE(tool.hand->swapPending());
    tool.hand->take(tool.grip());
    EXPECT_FALSE(tool.hand->swapPending());
    run(1s);
    EXPECT_TRUE(inTheHand(tool));
    // Zero shows that the pending swap was dropped, not carried out and then undone by the second
    // take.
    EXPECT_EQ(tool.swaps, 0);
}

TEST_F(Hands, AHandWithoutASwapLeavesThePicturesToItsToolsOwnRoutine) {
    HeldTool& tool = toolInTray(game::WardTool::kHand, false);
    tool.hand->take(tool.grip());
    tool.hand->letGo(tool.grip());
    EXPECT_FALSE(tool.hand->swapPending());
    // Well past the 0.31 s at which the ward's hand would have swapped, had it been given a
    // routine.
    run(1s);
    EXPECT_TRUE(inTheHand(tool));
    EXPECT_NEAR(glm::length(tool.node().position), 0, 0.01F);
}

TEST_F(Hands, APartThatWaitsOnItsTargetIsSwitchedByItsPictureAloneAndItsNodeStaysShown) {
    HeldTool& tool = toolInTray(game::Kelvora::TrayDrag::kHand);
    // The node is shown beforehand and only its sprite is off, so the checks can tell which of the
    // two the hand switches.
    tool.inHand->show();
    auto& picture = tool.inHand->add<Sprite>();
    picture.disable();
    Grip grip = tool.grip();
    grip.inHandPicture = &picture;
    tool.hand->take(grip);
    EXPECT_TRUE(picture.isEnabled());
    EXPECT_FALSE(tool.inTray->isShown());
    // Called directly, with no release or waiting, and with the changed grip: a fresh
    // `tool.grip()` would lack the picture and stand for the node instead.
    game::Hand::swapBack(grip);
    EXPECT_FALSE(picture.isEnabled());
    EXPECT_TRUE(tool.inHand->isShown()) << "the part under its target was hidden";
    EXPECT_TRUE(tool.inTray->isShown());
}

TEST_F(Hands, AStepsOwnWayHomeKeepsItsGlideAndSwapAndTurnsUprightOnTheScreenUnderATurnedTray) {
    const HandTiming& way = game::Kelvora::EyeInjection::kWayBack;
    HeldTool& tool = toolInTray(game::Kelvora::TrayDrag::kHand);
    tray_->angle = 30;
    Node& target = tray_->parent()->addChild("Target");
    target.position = {200, 100};
    tool.hand->take(tool.grip());
    tool.node().setParent(target);
    tool.node().position = {0, 0};
    tool.node().angle = 120;
    Grip home = tool.grip();
    home.homeAngle = 0;
    // In world space a home angle of 0 means upright on the screen. Measured against the tray, the
    // same 0 would leave the tool at the tray's 30 degrees.
    home.turnSpace = Space::World;
    tool.hand->bringHome(home, *tray_, way);
    run(way.glide / 2);
    // Linear: half the way at half the time, where the family's out-expo would be nearly home.
    EXPECT_NEAR(glm::length(tool.node().worldPosition()), glm::length(Vec2(200, 100)) / 2, 5);
    // The half glide already run is taken off, which puts this check 0.02 s before the swap. The
    // next wait ends 0.02 s after the full glide. This needs a swap later than half the glide.
    run(way.swapOnReturn - way.glide / 2 - 0.02s);
    EXPECT_TRUE(inTheHand(tool));
    run(way.glide - way.swapOnReturn + 0.04s);
    EXPECT_TRUE(inTheTray(tool));
    EXPECT_NEAR(glm::length(tool.node().position), 0, 0.01F);
    EXPECT_NEAR(tool.node().worldAngle(), 0, 0.01F);
}

} // namespace
} // namespace support
