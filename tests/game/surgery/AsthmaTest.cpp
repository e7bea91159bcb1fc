#include "fixtures/Fixtures.h"
#include "game/surgery/frame/StepTool.h"
#include "game/surgery/frame/SwitchScene.h"
#include "game/surgery/frame/ToolsManager.h"

namespace support {
namespace {

using namespace game::Kelvora;

class Asthma : public RealGame {
protected:
    /// The airway's picture of that name can be seen.
    static bool showsAirway(const char* picture) {
        const Node* node = findNode(picture);
        return node && node->get<Visual>().isEnabled() && node->get<Visual>().colour.a > 0;
    }
    static bool armed(const char* tool) {
        const Node* node = findNode(tool);
        return node && isArmed(*node);
    }
};

// The mask calms the patient, and the view closes in on the airway as it goes back to the tray: the tube comes to a
// swollen airway, which clears only while it sucks.
TEST_F(Asthma, TheCloseUpComesAfterTheMaskAndShowsTheSwollenAirwayUntilTheSuction) {
    open("Asthma");
    tap(at("Patient"));
    runUntil([] { return armed("Mask"); });
    drag(at("Mask"), at("OxygenCollider"));
    ASSERT_EQ(getNode("Mask").parent()->name(), "OxygenCollider");

    const Node& zoom = *the<SwitchScene>().ZoomScene;
    const Seconds zoomedAfter = runUntil([&] {
        EXPECT_FALSE(showsAirway("nerve2") || showsAirway("nerve3")) << "the airway heals before the suction";
        return zoom.isShown();
    });
    // The mask's 3 s, its glide home and the sprite fade's second: the step itself leaves the view as it is.
    EXPECT_NEAR(zoomedAfter.count(), 4.2, 0.1);
    EXPECT_TRUE(showsAirway("nerve1"));
    runUntil([] {
        EXPECT_FALSE(showsAirway("nerve2") || showsAirway("nerve3")) << "the airway heals before the suction";
        return armed("Sucker");
    });

    drag(at("Sucker"), at("SuckerCollider"));
    run(1s);
    EXPECT_TRUE(showsAirway("nerve1"));
    runUntil([] { return the<ToolsManager>().tool_no >= 2; });
    EXPECT_FALSE(showsAirway("nerve1"));
    EXPECT_TRUE(showsAirway("nerve3"));
}

} // namespace
} // namespace support
