#include "engine/draw/Canvas.h"

#include "fixtures/Fixtures.h"
#include "game/shell/popups/RatePopup.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/MyUtils.h"
#include "game/surgery/frame/Dropper.h"
#include "game/surgery/frame/Forceps.h"
#include "game/surgery/frame/Hub.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/OperationEnd.h"
#include "game/surgery/frame/PatientIntro.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"
#include "game/surgery/frame/UiToolTray.h"

#include <set>

namespace support {
namespace {

using namespace game::Kelvora;
using Keys = game::Kelvora::MyConstants;

class SurgeryFrame : public RealGame {
protected:
    /// Straight on to the dropper, in the close-up `view`.
    static void bringOutTheDropper(Routine (SwitchScene::*view)(Seconds)) {
        ToolsManager& tray = *ToolsManager::instance;
        const auto isDropper = [](const Ref<Node>& tool) { return tool->name() == "Dropper"; };
        tray.tool_no = static_cast<int>(std::ranges::find_if(tray.tools, isDropper) - tray.tools.begin()) - 1;
        tray.ToolOut();
        findComponent<SwitchScene>()->start(view, Seconds(0s));
    }
};

/// The pictures of every head under `node`, shown or not.
void collectHeads(const Node& node, std::set<std::string>& heads) {
    if (const auto* image = node.name() == "Head" ? node.find<Image>() : nullptr)
        heads.insert(image->picture.info()->name);
    for (const auto& child : node.children()) collectHeads(*child, heads);
}

/// Whether a theatre gown is among the pictures shown under `node`.
bool showsGown(Node& node) {
    return std::ranges::any_of(node.collect<Image>(), [](const Image* image) {
        return image->isEnabled() && image->picture && image->picture.info()->name.starts_with("surgery/theatre/gown_");
    });
}

TEST_F(SurgeryFrame, TheFirstCompletionOfEachOperationCountsOnceAndTheCountStopsAtTwelve) {
    launch();
    recordOperationPlayed(Keys::EYE_PLAYED);
    recordOperationPlayed(Keys::EYE_PLAYED);
    EXPECT_EQ(MyUtils::GetInt(Keys::LEVELS_PLAYED), 1);
    MyUtils::SetInt(Keys::LEVELS_PLAYED, 12);
    recordOperationPlayed(Keys::ASTHMA_PLAYED);
    EXPECT_EQ(MyUtils::GetInt(Keys::LEVELS_PLAYED), 12);
    EXPECT_TRUE(MyUtils::GetBool(Keys::ASTHMA_PLAYED));
}

TEST_F(SurgeryFrame, TheHubBringsTheNextPatientNeverAnEarlierOneAndAnyOnceAllHaveCome) {
    launch();
    advanceHub(HubPatient::Eye);
    EXPECT_TRUE(MyUtils::GetBool(Keys::IS_PLAYED_ONCE));
    EXPECT_EQ(MyUtils::GetInt(Keys::GAMEPLAY_NO), 1);
    MyUtils::SetInt(Keys::GAMEPLAY_NO, 5);
    advanceHub(HubPatient::Asthma);
    EXPECT_EQ(MyUtils::GetInt(Keys::GAMEPLAY_NO), 5);
    EXPECT_FALSE(MyUtils::GetBool(Keys::ALL_GP_PLAYED));
    advanceHub(HubPatient::Throat);
    EXPECT_TRUE(MyUtils::GetBool(Keys::ALL_GP_PLAYED));
}

TEST_F(SurgeryFrame, AStoredPatientOutOfRangeIsReadAsTheNearestOne) {
    launch();
    for (const auto& [stored, read] : {std::pair{-3, 0}, {0, 0}, {7, 7}, {12, 7}}) {
        MyUtils::SetInt(Keys::GAMEPLAY_NO, stored);
        EXPECT_EQ(storedHubPatient(), read) << stored;
    }
}

TEST_F(SurgeryFrame, TheCountdownReadsAsMinutesAndSeconds) {
    for (const auto& [seconds, text] :
         {std::pair{60, "1M "}, {59, "59S"}, {1, "1S"}, {3725, "1H 2M"}, {90061, "1D 1H"}})
        EXPECT_EQ(SelectionAnimation::SecToString(seconds), text) << seconds;
}

TEST_F(SurgeryFrame, AnOperationFromTheHubLeadsBackThroughTheLoadingSceneWithTheNextPatientDue) {
    launch();
    OperationRoute::cameFromHub = true;
    world().scenes.load("Eye");
    run(0.1s);
    EXPECT_FALSE(OperationRoute::cameFromHub);
    const int unlocked = MyUtils::GetInt(game::MyConstants::UnlockedCharacters);
    auto& ending = getNode("WellDone").descendant("WellDonePanel").get<OperationWellDone>();
    ending.DoneClick();
    runToScene("LoadingScene");
    EXPECT_EQ(MyUtils::GetInt(Keys::GAMEPLAY_NO), 1);
    EXPECT_TRUE(MyUtils::GetBool(Keys::IS_PLAYED_ONCE));
    EXPECT_EQ(MyUtils::GetInt(game::MyConstants::UnlockedCharacters), unlocked);
}

TEST_F(SurgeryFrame, AReplayFromTheSideBarLeavesTheAmbulanceWithTheLatestPatient) {
    // The operations that name the patient after them, replayed once the hub has come to the last one.
    for (const char* operation : {"Face", "Knee", "Ribcage"}) {
        launch();
        MyUtils::SetInt(Keys::GAMEPLAY_NO, kHubPatients - 1);
        OperationRoute::cameFromHub = true;
        world().scenes.load(operation);
        runToScene(operation);
        run(0.1s);
        the<UiToolTray>().GameplayEnd();
        runUntil([] { return at("NextButton").isTouchable(); });
        // The panel has grown to its full size.
        run(1s);
        tap(at("NextButton"));
        runToScene("LoadingScene");
        EXPECT_EQ(MyUtils::GetInt(Keys::GAMEPLAY_NO), kHubPatients - 1) << operation;
    }
}

TEST_F(SurgeryFrame, TheGownFadesInOverASecondAfterTheOpeningTap) {
    // A sprite patient, tapped on its collider, and one on a canvas.
    for (const auto& [scene, patient] : {std::pair{"Asthma", "Patient"}, std::pair{"Ribcage", "Dressed"}}) {
        SCOPED_TRACE(scene);
        open(scene);
        run(1s);
        const auto& change = the<CharacterGetNaked>();
        tap(at(patient));
        runUntil([&] { return change.naked->isShown(); });
        const Visual& gown = *change.naked->collect<Visual>().front();
        EXPECT_LT(gown.colour.a, 0.05);
        run(0.5s);
        EXPECT_NEAR(gown.colour.a, 0.5, 0.05);
        run(0.55s);
        EXPECT_EQ(gown.colour.a, 1);
    }
}

// Only a hub visit moves the hub on: an operation played from the level list, to its end and on through its panel,
// leaves the next patient and the hub's first-visit state as they were.
TEST_F(SurgeryFrame, AnOperationFromTheLevelListLeavesTheHubAlone) {
    for (const char* operation : {"Eye", "Asthma", "Face", "Knee", "Ribcage", "Stomach", "BloodCount", "Throat"}) {
        launch();
        MyUtils::SetInt(Keys::GAMEPLAY_NO, 1);
        world().scenes.load(operation);
        runToScene(operation);
        run(0.1s);
        if (auto* canvasTray = findComponent<UiToolTray>())
            canvasTray->GameplayEnd();
        else
            ToolsManager::instance->GameplayEnd();
        runUntil([] { return at("NextButton").isTouchable(); });
        EXPECT_EQ(MyUtils::GetInt(Keys::GAMEPLAY_NO), 1) << operation << " as its panel opens";
        run(1s);
        tap(at("NextButton"));
        runUntil([operation] { return world().scenes.currentName() != operation; });
        EXPECT_EQ(MyUtils::GetInt(Keys::GAMEPLAY_NO), 1) << operation;
        EXPECT_FALSE(MyUtils::GetBool(Keys::IS_PLAYED_ONCE)) << operation;
    }
}

TEST_F(SurgeryFrame, AToolTakenAgainOnItsWayHomeIsNotSwappedOutOfTheHand) {
    open("Eye");
    run(2s);
    auto& ice = *Ref<MoveTool>(findNode("Ice")->find<MoveTool>());
    ASSERT_TRUE(isArmed(ice.node()));
    drag(at("Ice"), autoplay::point({-250, 100}));
    // Pressed again while it glides home.
    hand.press(*at("Ice").position());
    hand.moveTo({-200, 200});
    run(0.5s);
    EXPECT_FALSE(ice.moving_tool->isShown());
    EXPECT_FALSE(ice.canMove);
    hand.lift();
    run(0.5s);
    drag(at("Ice"), at("IceCollider"));
    run(0.1s);
    EXPECT_FALSE(isArmed(ice.node()));
    EXPECT_EQ(ice.node().parent()->name(), "IceCollider");
}

/// Where a picture under `at` comes in a frame's drawing, as the drawing sorts them: sprites by their order, then
/// canvases by their layer (ties go by tree order, which the views and the hints don't share).
using DrawKey = std::pair<bool, int>;

DrawKey drawKey(Node& at, const Visual& visual) {
    for (Node* node = &at; node; node = node->parent())
        if (const auto* canvas = node->find<Canvas>()) return {true, canvas->layer};
    return {false, visual.order};
}

/// The first and last places in the drawing of the pictures under `node`.
std::pair<DrawKey, DrawKey> drawRange(Node& node) {
    std::pair range{DrawKey{true, std::numeric_limits<int>::max()}, DrawKey{false, std::numeric_limits<int>::min()}};
    const auto visit = [&range](const auto& self, Node& at) -> void {
        for (const auto& component : at.components())
            if (const auto* visual = dynamic_cast<const Visual*>(component.get())) {
                const DrawKey key = drawKey(at, *visual);
                range = {std::min(range.first, key), std::max(range.second, key)};
            }
        for (const auto& child : at.children()) self(self, *child);
    };
    visit(visit, node);
    return range;
}

TEST_F(SurgeryFrame, EverySpriteOperationDrawsTheHintsOfItsToolsAboveEachView) {
    for (const char* scene : {"Eye", "Asthma", "Stomach", "BloodCount", "Throat"}) {
        open(scene);
        run(0.1s);
        const DrawKey firstHint = drawRange(getNode("Hints")).first;
        const auto& views = the<SwitchScene>();
        for (Node* view : {&*views.CharaterScene, &*views.ZoomScene, &*views.ZoomScene2})
            EXPECT_GT(firstHint, drawRange(*view).second) << scene << " " << view->name();
    }
}

TEST_F(SurgeryFrame, TheDropperTakesItsSecondSpotOnlyFromTheHand) {
    open("BloodCount");
    tap(at("Hand"));
    run(3s);
    bringOutTheDropper(&SwitchScene::SwitchToZoomScene_2);
    run(3s);
    auto& dropper = *Ref<Dropper>(getNode("Dropper").find<Dropper>());
    drag(at("Dropper"), at("Drip0"));
    run(0.2s);
    ASSERT_EQ(dropper.moving_tool->parent()->name(), "Drip0");
    // The second spot right on its way home, as it can be on some screens.
    Node& second = getNode("Drip1");
    const Vec2 spot = second.worldPosition();
    second.setWorldPosition((getNode("Drip0").worldPosition() + dropper.node().worldPosition()) / 2.0F);
    tap(at("DropperInHand"));
    run(2s);
    tap(at("DropperInHand"));
    // A finger already on the dropper while it comes home, then dragged over the spot: no press took it up.
    hand.press(*at("Dropper").position());
    run(4s);
    EXPECT_EQ(dropper.moving_tool->parent(), &dropper.node());
    second.setWorldPosition(spot);
    hand.moveTo(*at("Drip1").position());
    hand.lift();
    run(0.5s);
    EXPECT_EQ(dropper.moving_tool->parent(), &dropper.node());
    EXPECT_TRUE(second.get<Collider>().isEnabled());
    drag(at("Dropper"), at("Drip1"));
    run(0.2s);
    ASSERT_EQ(dropper.moving_tool->parent()->name(), "Drip1");
    EXPECT_TRUE(at("DropperInHand").isTouchable());
}

TEST_F(SurgeryFrame, EveryDraggedInstrumentMarksWhereItGoesWhileInTheHand) {
    // The stomach is left out: its stick shows its tissues in its own way.
    for (const char* scene : {"Eye", "Asthma", "BloodCount", "Throat"}) {
        open(scene);
        run(0.1s);
        for (const Ref<Node>& tool : ToolsManager::instance->tools) {
            SCOPED_TRACE(std::string(scene) + " " + tool->name());
            if (const auto* forceps = tool->find<Forceps>()) {
                EXPECT_TRUE(forceps->hint_top && forceps->hint_bottom);
                continue;
            }
            const auto* drag = tool->find<TrayDrag>();
            ASSERT_NE(drag, nullptr);
            EXPECT_FALSE(drag->hints.empty());
            for (const Ref<Node>& mark : drag->hints) EXPECT_TRUE(mark);
        }
    }
}

TEST_F(SurgeryFrame, ADropperHangingOverItsFirstSpotShowsWhereToSqueezeIt) {
    // Each with what the steps before leave behind: the pearl out of the eye's boil, the mouth lit by the torch.
    const std::array<std::tuple<const char*, const char*, const char*>, 2> cases{
        {{"Eye", "pearl", "pearl"}, {"Throat", "Sore0", "Lit"}}};
    for (const auto& [scene, spot, revealed] : cases) {
        SCOPED_TRACE(scene);
        open(scene);
        run(0.1s);
        bringOutTheDropper(&SwitchScene::SwitchToZoomScene);
        Node& reveal = the<SwitchScene>().ZoomScene->descendant(revealed);
        reveal.setScale(1);
        reveal.show();
        run(3s);
        Node& hint = world().tree.sceneRoot().descendant("DropperTapHint");
        EXPECT_FALSE(hint.isActive());
        drag(at("Dropper"), at(spot));
        run(0.2s);
        EXPECT_TRUE(hint.isActive());
    }
}

TEST_F(SurgeryFrame, TheHubGreetsAFirstALaterAndALastVisitEachInItsWay) {
    struct Visit {
        const char* name;
        bool playedOnce;
        bool allPlayed;
        int replays;
    };
    for (const Visit& visit : {Visit{"first", false, false, 0}, Visit{"later", true, false, 3},
                               Visit{"after all", true, true, kHubPatients}}) {
        launch();
        MyUtils::SetBool(Keys::IS_PLAYED_ONCE, visit.playedOnce);
        MyUtils::SetBool(Keys::ALL_GP_PLAYED, visit.allPlayed);
        MyUtils::SetInt(Keys::GAMEPLAY_NO, 3);
        world().scenes.load("SurgeryHub");
        run(4s);
        int replays = 0;
        for (int number = 0; number < kHubPatients; ++number)
            if (findNode(fmt::format("Replay{}", number))) ++replays;
        EXPECT_EQ(replays, visit.replays) << visit.name;
        // A countdown to the next patient, and the rate popup up, only on a visit after the first.
        EXPECT_EQ(findNode("TimerPlate") != nullptr, visit.playedOnce) << visit.name;
        if (visit.playedOnce) {
            EXPECT_FALSE(getNode("Timer").get<Text>().text.empty()) << visit.name;
        }
        const float popupY = getNode("RateMount").child(0).position.y;
        EXPECT_EQ(popupY > RatePopup::kHiddenY / 2, visit.playedOnce) << visit.name;
        // After all, the next patient is any of them.
        if (visit.allPlayed) {
            EXPECT_GE(MyUtils::GetInt(Keys::GAMEPLAY_NO), 0);
            EXPECT_LT(MyUtils::GetInt(Keys::GAMEPLAY_NO), kHubPatients);
        }
        // On the first visit the patient comes at once; later, the side bar offers the ones played.
        if (!visit.playedOnce) {
            EXPECT_GT(getNode("Strecher").scale.x, 0.9F) << visit.name;
        }
    }
}

TEST_F(SurgeryFrame, ACardOpenedFromTheSideBarComesOverTheOneThatIsOpen) {
    launch();
    MyUtils::SetBool(Keys::IS_PLAYED_ONCE, true);
    MyUtils::SetInt(Keys::GAMEPLAY_NO, 3);
    world().scenes.load("SurgeryHub");
    runToScene("SurgeryHub");
    // The side bar has come in.
    run(1.6s);
    // The later patient first, then an earlier one, whose card comes before it in the scene.
    for (const int patient : {2, 0}) {
        tap(at(fmt::format("Replay{}", patient)));
        run(0.6s);
        Node& play = getNode(fmt::format("Card{}", patient)).descendant("PlayCard");
        EXPECT_TRUE(Spot{[&play] { return &play; }}.isTouchable()) << patient;
    }
}

TEST_F(SurgeryFrame, AHandShowsThePatientWhoHasArrivedThenTheOpenCardsPlayButtonAndThePatientAgainOnceItCloses) {
    launch();
    MyUtils::SetInt(Keys::GAMEPLAY_NO, 3);
    world().scenes.load("SurgeryHub");
    runToScene("SurgeryHub");
    EXPECT_FALSE(findNode("PatientTapHint")) << "before the stretcher is in";
    run(4s);
    EXPECT_TRUE(findNode("PatientTapHint")) << "the patient waits";
    tap(at("Strecher"));
    run(0.6s);
    EXPECT_FALSE(findNode("PatientTapHint")) << "the card is open";
    // While the card is open, a hand shows its Play button, from the start and between the button's pulses.
    EXPECT_TRUE(findNode("PlayHint")) << "the card is open";
    tap(Spot{[] { return &getNode("Card3").descendant("CloseCard"); }});
    run(0.7s);
    EXPECT_TRUE(findNode("PatientTapHint")) << "the card is closed";
    EXPECT_FALSE(findNode("PlayHint")) << "the card is closed";
}

TEST_F(SurgeryFrame, EachHubCardAndTheStretcherShowThePatientWhomTheOperationThenTreats) {
    launch();
    world().scenes.load("SurgeryHub");
    runToScene("SurgeryHub");
    const auto& cards = getNode("Cards").get<SelectionManager>();
    struct Rider {
        std::string scene;
        std::string head;
        bool gowned;
    };
    std::vector<Rider> expected;
    for (int number = 0; number < kHubPatients; ++number) {
        const std::string head =
            getNode(fmt::format("CardMount{}", number)).descendant("Head").get<Image>().picture.info()->name;
        Node& rider = getNode("Strecher").child(number);
        std::set<std::string> onStretcher;
        collectHeads(rider, onStretcher);
        EXPECT_EQ(onStretcher, std::set<std::string>{head}) << number;
        const std::string body = rider.descendant("Body").get<Image>().picture.info()->name;
        expected.push_back({cards.Scenes.at(number), head, body.ends_with("_gowned")});
    }
    for (const auto& [scene, head, gowned] : expected) {
        world().scenes.load(scene);
        runToScene(scene);
        std::set<std::string> heads;
        collectHeads(world().tree.root(), heads);
        EXPECT_TRUE(heads.contains(head)) << scene << " shows no " << head;
        // Dressed as on the stretcher: an operation that opens in the gown has no tap to change into it.
        EXPECT_EQ(showsGown(world().tree.root()), gowned) << scene;
    }
}

TEST_F(SurgeryFrame, TheSceneListKnowsItsScenesByName) {
    launch();
    EXPECT_TRUE(world().scenes.has("SurgeryHub"));
    EXPECT_FALSE(world().scenes.has("NoSuchScene"));
}

} // namespace
} // namespace support
