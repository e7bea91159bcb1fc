/*
 * Plays the face operation through its tray manager and checks the handing over of tools, the
 * hints, the stitching and the way out. Tests begin with openFace, which leaves the first tool
 * armed, and then move on either by calling ToolMoveOut or by dragging tools as a player would.
 * The manager's current tool, tool number and calledOnce flag are the shared state that they wait
 * on, because a hand-over takes several frames and a pulse follows it.
 */
#include "fixtures/Fixtures.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/sound/SurgerySoundController.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"
#include "game/surgery/clinic/face/FaceClosing.h"
#include "game/surgery/clinic/face/FaceManager.h"
#include "game/surgery/frame/OperationEnd.h"

namespace support {
namespace {

using namespace game::Kelvora;
namespace Kelvora = game::Kelvora;

class Face : public RealGame {
protected:
    FE_FSurgery_Manager& tray() { return the<FE_FSurgery_Manager>(); }

    /// Opens the operation and closes in on the forehead, up to the cotton in the tray, armed.
    void openFace(bool fromHub = false) {
        launch();
        // Set between the launch and the load, so that the scene already finds it when it starts.
        // It decides where the done button leads.
        OperationRoute::cameFromHub = fromHub;
        world().scenes.load("Face");
        step();
        step();
        // Ten times the full clock, so that time does not run out during the long runs of these
        // tests.
        countdown::time = 10 * countdown::kFullTime;
        tap(at("HeadTap"));
        armed(0);
        // Its pulse is over.
        run(1s);
    }

    // Waits for this very tool to be both the current one and armed. The current tool can be empty
    // between two hand-overs, so that is tested first.
    void armed(int tool) {
        runUntil([&] {
            const Ref<Node>& served = tray().curr_tool;
            return served && served.get() == tray().tools.at(tool).get() && isArmedNow(*served);
        });
    }

    static bool isArmedNow(const Node& tool) { return tool.tag == kMoveToolTag; }

    // The indices come out in ascending order, so they can be compared directly with a written
    // list.
    std::vector<int> shownHints() {
        std::vector<int> shown;
        for (size_t index = 0; index < tray().hints.size(); ++index)
            if (tray().hints.at(index)->isShown()) shown.push_back(static_cast<int>(index));
        return shown;
    }
};

TEST_F(Face, APressJustAfterALetGoKeepsTheToolInTheHand) {
    openFace();
    Node& cotton = *tray().curr_tool;
    const Vec2 home = *at("Cotton").position();
    hand.press(home);
    hand.moveTo(home + Vec2(0, 200));
    hand.lift();
    // Still on its way home, with the swap back to the tray picture pending.
    run(0.1s);
    // The tool is still gliding, so the press has to aim at where it is now and not at its place
    // in the tray.
    hand.press(*at("Cotton").position());
    hand.moveTo(home + Vec2(0, 150));
    run(0.5s);
    // The first child is the tool as held and the node's own image is its tray picture, so just
    // one of them may be visible. Half a second is enough for the pending swap to show if the new
    // press had not cancelled it.
    EXPECT_TRUE(cotton.child(0).isShown());
    EXPECT_FALSE(cotton.get<Image>().isEnabled());
    hand.lift();
    run(0.5s);
    EXPECT_FALSE(cotton.child(0).isShown());
    EXPECT_TRUE(cotton.get<Image>().isEnabled());
}

TEST_F(Face, EachToolIsHandedBackOnceAndAQuickStepIsNotLost) {
    openFace();
    FE_FSurgery_Manager& face = tray();
    // A repeat from the tool just handed back is dropped.
    face.ToolMoveOut();
    // If this repeat were accepted, the tool number would end at 2 and not at 1.
    face.ToolMoveOut();
    armed(1);
    EXPECT_FALSE(face.tools.at(0)->isShown());
    runUntil([&] { return !face.calledOnce; });
    EXPECT_EQ(face.tool_no, 1);
    // A step that ends while its tool still pulses hands back when the pulse is over.
    face.ToolMoveOut();
    armed(2);
    // The flag stays set while the served tool pulses, although the tool is armed already. This
    // makes sure that the next call falls within the pulse.
    ASSERT_TRUE(face.calledOnce);
    face.ToolMoveOut();
    // The call has not advanced the tool yet. It is remembered, and the wait for tool 3 succeeds
    // without a second call.
    EXPECT_EQ(face.tool_no, 2);
    armed(3);
    runUntil([&] { return !face.calledOnce; });
    EXPECT_EQ(face.tool_no, 3);
}

TEST_F(Face, TheNeedleShowsTheTenStitchesAndTheBandageItsTwoHints) {
    openFace();
    FE_FSurgery_Manager& face = tray();
    // The highest index expected below is 15, so the list needs at least 16 hints.
    ASSERT_GE(face.hints.size(), 16U);
    // Tools 0 and 4 show the hint of their own index. The needle, tool 5, shows the ten from 5 to
    // 14, and the bandage, tool 6, shows 6 and 15, so hint 6 serves both.
    const std::vector<std::pair<int, std::vector<int>>> cases{
        {0, {0}}, {4, {4}}, {5, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}, {6, {6, 15}}};
    for (const auto& [tool, expected] : cases) {
        face.tool_no = tool;
        face.ShowHints();
        EXPECT_EQ(shownHints(), expected) << "tool " << tool;
        face.DisbaleHints();
        EXPECT_TRUE(shownHints().empty()) << "tool " << tool;
    }
}

TEST_F(Face, TheTenthStitchAloneClosesTheWoundAndGoesBackToThePatient) {
    openFace();
    FE_FSurgery_Manager& face = tray();
    // Hands back each tool before the needle without using it, waiting for the next to be armed so
    // that no call is taken for a repeat.
    for (int tool = 0; tool < FE_FSurgery_Manager::kStitchingNeedle; ++tool) {
        face.ToolMoveOut();
        armed(tool + 1);
    }
    auto& needle = the<F_Surgery_Stitch>();
    runUntil([] { return findNode("Stitch0"); });
    // The whole view, out of sight meanwhile, keeps her scrape until the wound is sewn.
    const Node& scrape = world().tree.sceneRoot().descendant("Scrape");
    // Both nodes are held from the scene root, so they can be asked about while their view is
    // hidden.
    const Node& healed = world().tree.sceneRoot().descendant("Healed");
    // A stitch point is still open as long as its collider is enabled. The names come in rising
    // order, so the front one is the lowest point left.
    const auto unsewn = [] {
        std::vector<std::string> points;
        for (int stitch = 0; stitch < F_Surgery_Stitch::kStitches; ++stitch) {
            const std::string name = fmt::format("Stitch{}", stitch);
            if (findNode(name)->get<Collider>().isEnabled()) points.push_back(name);
        }
        return points;
    };
    while (needle.sewed < F_Surgery_Stitch::kStitches) {
        const int before = needle.sewed;
        // The needle has to be armed again after each stitch before it can be dragged.
        runUntil([&] { return needle.node().tag == kMoveToolTag; });
        // The needle may still be in the hand or back in the tray, and the drag has to start from
        // whichever can be touched.
        drag(at("NeedleInHand").isTouchable() ? at("NeedleInHand") : at("Needle"), at(unsewn().front()));
        runUntil([&] { return needle.sewed > before; });
        // Each point counts once, and the wound stays open until the tenth.
        EXPECT_EQ(static_cast<int>(unsewn().size()), F_Surgery_Stitch::kStitches - needle.sewed);
        if (needle.sewed < F_Surgery_Stitch::kStitches) {
            EXPECT_TRUE(findNode("head_injury"));
            EXPECT_TRUE(scrape.isShown() && !healed.isShown());
        }
    }
    runUntil([] { return findNode("NewSkin") && !findNode("head_injury"); }, 1.5s);
    runUntil([] { return findNode("CharacterView") && !findNode("ZoomView"); });
    EXPECT_TRUE(findNode("BandageCollider"));
    EXPECT_EQ(face.tool_no, FE_FSurgery_Manager::kBandage);
    // Back in the whole view her forehead shows what the close-up did.
    EXPECT_TRUE(findNode("Healed"));
    EXPECT_FALSE(findNode("Scrape"));
}

TEST_F(Face, TheDoneButtonOfAHubVisitBringsTheKneePatientNext) {
    openFace(true);
    // An arbitrary count, which must be the same after the operation has ended.
    Kelvora::MyUtils::SetInt(Kelvora::MyConstants::LEVELS_PLAYED, 12);
    // Well below the full clock, so that the refill checked at the end can be seen.
    countdown::time = 20;
    tray().GameplayEnd();
    runUntil([] { return findNode("WellDonePanel"); });
    // The panel has grown to its full size.
    run(1s);
    tap(at("NextButton"));
    runToScene("LoadingScene");
    EXPECT_EQ(Kelvora::MyUtils::GetInt(Kelvora::MyConstants::GAMEPLAY_NO), FE_FSurgery_Manager::kNextHubPatient);
    EXPECT_TRUE(Kelvora::MyUtils::GetBool(Kelvora::MyConstants::IS_PLAYED_ONCE));
    EXPECT_TRUE(Kelvora::MyUtils::GetBool(Kelvora::MyConstants::HEAD_PLAYED));
    EXPECT_EQ(Kelvora::MyUtils::GetInt(Kelvora::MyConstants::LEVELS_PLAYED), 12);
    EXPECT_EQ(countdown::time, countdown::kFullTime);
}

TEST_F(Face, ItsTuneTakesOverFromTheWardsWhileItLasts) {
    openFace();
    EXPECT_TRUE(surgerySound()._bgMusic->isPlaying());
    EXPECT_FALSE(wardSound()._bgMusic->isPlaying());
    tray().GameplayEnd();
    runUntil([] { return findNode("WellDonePanel"); });
    run(1s);
    tap(at("NextButton"));
    // Without a hub visit the same button leads to the selection, where the ward's tune has to be
    // playing again.
    runToScene("SelectionScene");
    EXPECT_FALSE(surgerySound()._bgMusic->isPlaying());
    EXPECT_TRUE(wardSound()._bgMusic->isPlaying());
}

} // namespace
} // namespace support
