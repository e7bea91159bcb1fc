// A tool's scene data that lacks a part its step will reach, or has it out of place, fails as the scene loads.

#include "fixtures/Fixtures.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/Stitching.h"

namespace support {
namespace {

using game::Kelvora::MoveTool;
using game::Kelvora::Needle;

class ToolParts : public BareWorld {
protected:
    /// A needle on the tray with its picture in the hand, and a stitch point as `point` makes it.
    std::string loadFailure(bool withPictureInHand, const std::function<void(Node& point)>& point) {
        try {
            load([&](Node& root) {
                Node& tool = root.addChild("Needle");
                if (withPictureInHand) tool.addChild("NeedleInHand");
                tool.add<MoveTool>();
                tool.add<Needle>();
                Node& stitch = root.addChild("Stitch0");
                stitch.tag = "NeedleColliderTag";
                stitch.hide();
                point(stitch);
            });
        } catch (const SceneError& error) {
            return error.what();
        }
        return {};
    }
};

TEST_F(ToolParts, AToolWithoutItsPictureInTheHandOrATargetWithItsPartsSwappedFailsAsTheSceneLoads) {
    const auto inOrder = [](Node& point) {
        point.addChild("stitch");
        point.addChild("Dot");
    };
    EXPECT_EQ(loadFailure(true, inOrder), "");

    const std::string noPicture = loadFailure(false, inOrder);
    for (const char* told : {"scene 'Test'", "node 'Needle'", "MoveTool", "no part 'picture in the hand'"})
        EXPECT_NE(noPicture.find(told), std::string::npos) << noPicture;

    // A hidden target counts: it is met later in the level, when it is too late to say.
    const std::string swapped = loadFailure(true, [](Node& point) {
        point.addChild("Dot");
        point.addChild("stitch");
    });
    for (const char* told : {"scene 'Test'", "Needle", "'Stitch0' has 'Dot' where its part 'stitch'"})
        EXPECT_NE(swapped.find(told), std::string::npos) << swapped;

    const std::string noHint = loadFailure(true, [](Node& point) { point.addChild("stitch"); });
    EXPECT_NE(noHint.find("'Stitch0' has no part 'stitch hint'"), std::string::npos) << noHint;
}

} // namespace
} // namespace support
