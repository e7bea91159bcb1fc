#include "fixtures/Fixtures.h"
#include "game/surgery/frame/Forceps.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace support {
namespace {

using namespace game::Kelvora;

/// The close-up of the eye, with the forceps out and armed.
class Eye : public RealGame {
protected:
    Forceps& bringOutForceps() {
        open("Eye");
        run(0.1s);
        auto& views = the<SwitchScene>();
        views.CharaterScene->hide();
        views.ZoomScene->show();
        Node& tool = getNode("Tray").descendant("Forceps");
        tool.show();
        run(0.1s);
        arm(tool);
        return tool.get<Forceps>();
    }
};

TEST_F(Eye, EachHalfOfTheForcepsInTheHandMarksItsOwnLid) {
    auto& forceps = bringOutForceps();
    ASSERT_TRUE(forceps.hint_top && forceps.hint_bottom);
    // The mark's node is the hint; its ring stays away once its lid is held.
    const auto marked = [](const Ref<Node>& mark) { return mark->isActive() && mark->child(0).isActive(); };
    const auto takeUp = [this] {
        runUntil([] { return at("Forceps").isTouchable(); });
        hand.press(*at("Forceps").position());
        // Clear of both lids, whichever way the half in the hand points.
        hand.moveTo({300, -450});
        run(0.1s);
    };
    takeUp();
    EXPECT_TRUE(marked(forceps.hint_top));
    EXPECT_FALSE(marked(forceps.hint_bottom));
    hand.moveTo(*at("ForcepColl_top").position());
    run(0.1s);
    hand.lift();
    run(0.5s);
    EXPECT_TRUE(forceps.hasTopCollided);
    EXPECT_FALSE(marked(forceps.hint_top));

    takeUp();
    EXPECT_FALSE(marked(forceps.hint_top));
    EXPECT_TRUE(marked(forceps.hint_bottom));
    hand.lift();
    run(0.5s);
    EXPECT_FALSE(marked(forceps.hint_bottom));
}

TEST_F(Eye, EachLiftersMarkAndHandGoToTheSkinOfItsLidAndNotToTheEyeBetweenThem) {
    bringOutForceps();
    // The lash line runs through each lid's origin; the eye shows between the two.
    const float top = getNode("LidTop").worldPosition().y;
    const float bottom = getNode("LidBottom").worldPosition().y;
    for (const auto& [grip, lid, side] :
         {std::tuple{"ForcepColl_top", top, 1.0F}, {"ForcepColl_bottom", bottom, -1.0F}}) {
        SCOPED_TRACE(grip);
        const Vec2 aim = getNode(grip).get<Collider>().worldCentre();
        EXPECT_GT((aim.y - lid) * side, 0.3F);
        EXPECT_GT((getNode(grip).descendant("Ring").worldPosition().y - lid) * side, 0.3F);
    }
}

TEST_F(Eye, MeiLooksRelievedOnceThePatchIsOn) {
    open("Eye");
    run(0.1s);
    ToolsManager& tray = *ToolsManager::instance;
    tray.tool_no = static_cast<int>(tray.tools.size()) - 2;
    tray.ToolOut();
    run(3s);
    Node& character = *the<SwitchScene>().CharaterScene;
    Node& smile = character.descendant("Smile");
    EXPECT_FALSE(smile.isShown());
    drag(at("Patch"), at("BandageCollider"));
    run(0.5s);
    EXPECT_TRUE(smile.isShown());
    EXPECT_EQ(character.descendant("Worry").get<Image>().opacity, 0);
}

} // namespace
} // namespace support
