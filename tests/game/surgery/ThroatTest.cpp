#include "fixtures/Fixtures.h"
#include "game/surgery/clinic/throat/ThroatTools.h"
#include "game/surgery/frame/Swabs.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace support {
namespace {

using namespace game::Kelvora;

/// From the finger to the syringe's needle, in canvas units.
constexpr Vec2 kToNeedle{-154, 250};

/// The close-up of the open mouth as the torch leaves it, with one tool of the tray out and armed.
class Throat : public RealGame {
protected:
    Node& bringOut(const std::string& tool) {
        open("Throat");
        run(0.1s);
        getNode("Views").get<SwitchScene>().ZoomScene->show();
        getNode("Mouth").descendant("Lit").show();
        Node& out = getNode("Tray").descendant(tool);
        out.show();
        run(0.1s);
        arm(out);
        return out;
    }
};

/// Where the syringe parks on each tonsil.
struct TonsilPose {
    const char* spot;
    Vec2 at;
    float angle;
};
constexpr TonsilPose kRightTonsil{"1", {0.7F, -2.25F}, -13.F};
constexpr TonsilPose kLeftTonsil{"2", {-1, -2}, -60.F};

// The hint shows the right tonsil first, but a child may take the syringe to either first.
TEST_F(Throat, EachTonsilTakesTheSyringeInItsOwnPoseInEitherOrderAndTheSecondInjectionHandsBack) {
    for (const auto& order : {std::array{kRightTonsil, kLeftTonsil}, std::array{kLeftTonsil, kRightTonsil}}) {
        SCOPED_TRACE(fmt::format("{} first", order[0].spot));
        auto& syringe = bringOut("Syringe").get<Thorat_Injection>();
        Node& picture = *syringe.moving_tool;
        int injections = 0;
        for (const auto& [spot, at_, angle] : order) {
            drag(at("Syringe"), at(spot, -kToNeedle));
            run(0.3s);
            ASSERT_EQ(picture.parent()->name(), spot);
            EXPECT_NEAR(picture.position.x, at_.x, 1e-3F) << spot;
            EXPECT_NEAR(picture.position.y, at_.y, 1e-3F) << spot;
            EXPECT_NEAR(picture.worldAngle(), angle, 1e-2F) << spot;
            EXPECT_FALSE(isArmed(syringe.node()));
            tap(at("SyringeInHand"));
            run(0.3s);
            // A second tap while it injects is not another injection.
            tap(at("SyringeInHand"));
            auto& click = picture.get<Thorat_InjectionClick>();
            EXPECT_EQ(click.current_collision, ++injections);
            run(2.5s);
            EXPECT_EQ(picture.parent(), &syringe.node()) << spot;
        }
        EXPECT_EQ(the<ToolsManager>().tool_no, 1);
        // The tray takes away the syringe as it now is: empty.
        EXPECT_TRUE(syringe.tray_img->isEnabled());
        EXPECT_TRUE(syringe.spentTrayPicture);
        EXPECT_EQ(syringe.node().get<Sprite>().picture, syringe.spentTrayPicture);
    }
}

TEST_F(Throat, AfterTheFirstInjectionTheSyringeIsFullAndReadyForTheOtherTonsil) {
    auto& syringe = bringOut("Syringe").get<Thorat_Injection>();
    drag(at("Syringe"), at("1", -kToNeedle));
    run(0.3s);
    tap(at("SyringeInHand"));
    run(2.5s);
    EXPECT_TRUE(isArmed(syringe.node()));
    EXPECT_TRUE(syringe.tray_img->isEnabled());
    EXPECT_NE(syringe.node().get<Sprite>().picture, syringe.spentTrayPicture);
    auto& click = syringe.moving_tool->get<Thorat_InjectionClick>();
    EXPECT_FLOAT_EQ(click.injection_1->colour.a, 1);
    EXPECT_FLOAT_EQ(click.injection_3->colour.a, 0);
    EXPECT_FLOAT_EQ(getNode("1").descendant("Swelling").scale.x, 0);
    // Taken up again just after a miss, it stays in the hand.
    drag(at("Syringe"), autoplay::point({0, -100}));
    hand.press(*at("Syringe").position());
    hand.moveTo({-50, -50});
    run(0.5s);
    EXPECT_TRUE(syringe.moving_tool->isShown());
    hand.lift();
}

TEST_F(Throat, TheSyringeInTheHandMarksTheTonsilsStillToBeInjected) {
    const auto& hints = bringOut("Syringe").get<Thorat_Injection>().hints;
    ASSERT_EQ(hints.size(), 2U);
    const auto marked = [&hints](const std::string& spot) {
        const Ref<Node>& mark = hints.at(spot == "1" ? 0 : 1);
        return mark->isActive() && mark->child(0).isActive();
    };
    const auto takeUp = [this] {
        runUntil([] { return at("Syringe").isTouchable(); });
        hand.press(*at("Syringe").position());
        // Its needle, up and to the left of the finger, clear of everything in the mouth.
        hand.moveTo({300, -450});
        run(0.1s);
    };
    takeUp();
    EXPECT_TRUE(marked("1"));
    EXPECT_TRUE(marked("2"));
    hand.lift();
    run(0.5s);
    EXPECT_FALSE(marked("1"));
    EXPECT_FALSE(marked("2"));

    drag(at("Syringe"), at("1", -kToNeedle));
    run(0.3s);
    EXPECT_FALSE(marked("1"));
    tap(at("SyringeInHand"));
    run(2.5s);
    takeUp();
    EXPECT_FALSE(marked("1"));
    EXPECT_TRUE(marked("2"));
    hand.lift();
}

TEST_F(Throat, TheCottonBudLeavesTheSpritesSpotsToTheMedicineSwab) {
    bringOut("Swab");
    const auto rubOver = [this](const std::string& spot) {
        hand.press(*at("Swab").position());
        const Vec2 middle = *at(spot).position();
        for (int pass = 0; pass < 6; ++pass) hand.moveTo(middle + Vec2(pass % 2 == 0 ? 80.F : -80.F, 0));
        hand.lift();
        run(0.5s);
    };
    rubOver("Coating0");
    EXPECT_FLOAT_EQ(getNode("Coating0").get<Sprite>().colour.a, 1);
    EXPECT_EQ(the<Cotton_2>().current_collision, 0);
    rubOver("Germ0");
    EXPECT_LT(getNode("Germ0").get<Image>().colour.a, 0.6F);
}

} // namespace
} // namespace support
