// Which pictures a scene asks the renderer to keep loaded, and when it asks again.

#include "engine/draw/FrameAnimation.h"
#include "engine/draw/Image.h"
#include "engine/script/LoadsAhead.h"
#include "fixtures/Fixtures.h"

#include <algorithm>

namespace support {
namespace {

// The room alone holds the first, the close-up alone the second, and both the third. The fourth is
// held only by the animation, one view deeper, so each name tells which holder counts.
constexpr const char* kRoom = "rooms/ward/examination";
constexpr const char* kCloseUp = "rooms/outside/front";
constexpr const char* kShared = "ui/buttons/home";
constexpr const char* kFrame = "ui/buttons/pause";

class PicturesInUse : public BareWorld {
protected:
    Node* closeUp = nullptr;

    /// A room on show, and a close-up view put away that holds its own picture, a frame animation and a picture that
    /// the room holds too.
    void SetUp() override {
        load([this](Node& root) {
            root.addChild("Room").add<Sprite>(Picture(kRoom));
            root.addChild("Button").add<Sprite>(Picture(kShared));
            closeUp = &root.addChild("CloseUp");
            // This flag is what ties the pictures to being shown. Hiding a node without it, as is
            // done to the room below, does not count as a change.
            closeUp->setPicturesOnlyWhileShown(true);
            closeUp->hide();
            closeUp->addChild("Picture").add<Sprite>(Picture(kCloseUp));
            Node& inner = closeUp->addChild("Inner");
            // Put away twice over, its holds still count once.
            inner.setPicturesOnlyWhileShown(true);
            inner.hide();
            Node& animated = inner.addChild("Animated");
            animated.add<Sprite>(Picture(kShared));
            // The same picture twice, so the animation holds it more than once and all of those
            // holds must go when the view is put away.
            animated.add<FrameAnimation>(std::vector<Picture>{kFrame, kFrame}, 0.1s);
        });
        step();
    }

    static bool has(const std::vector<const PictureInfo*>& pictures, std::string_view name) {
        // Compares by name and stops at the first match, so a picture listed twice would not be
        // noticed here.
        return std::ranges::any_of(pictures, [name](const PictureInfo* picture) { return picture->name == name; });
    }
};

TEST_F(PicturesInUse, AViewPutAwayHoldsNoneOfItsOwnPicturesAndShowingItAsksAgain) {
    const std::vector<const PictureInfo*> away = world().scenes.picturesInUse();
    EXPECT_TRUE(has(away, kRoom));
    EXPECT_TRUE(has(away, kShared)) << "the room holds it too";
    EXPECT_FALSE(has(away, kCloseUp));
    EXPECT_FALSE(has(away, kFrame));

    const int changes = world().scenes.pictureChanges();
    closeUp->show();
    // Read without a step in between: showing the view counts at once. Only a rise is asked for,
    // not by how much.
    EXPECT_GT(world().scenes.pictureChanges(), changes);
    const std::vector<const PictureInfo*> shown = world().scenes.picturesInUse();
    EXPECT_TRUE(has(shown, kCloseUp));
    EXPECT_FALSE(has(shown, kFrame)) << "the inner view is still put away";

    // With the close-up already on show, this opens the last of the two views around the
    // animation, and its frames come into use.
    world().tree.root().descendant("Inner").show();
    EXPECT_TRUE(has(world().scenes.picturesInUse(), kFrame));

    // Hiding a node that is not a view asks nothing.
    const int before = world().scenes.pictureChanges();
    world().tree.root().descendant("Room").hide();
    EXPECT_EQ(world().scenes.pictureChanges(), before);
}

/// Counts the frames in which it was live.
struct FrameCounter : Script {
    int frames = 0;
    void onFrame() override { ++frames; }
};

TEST_F(PicturesInUse, AViewOutOfSightGoesOnButIsNeitherDrawnNorLoaded) {
    Node& room = world().tree.root().descendant("Room");
    room.setPicturesOnlyWhileShown(true);
    // The counter sits on the room itself, so it tells whether scripts on the very node that is
    // out of sight still run.
    auto& counter = room.add<FrameCounter>();
    const auto drawsRoom = [] {
        const auto entries = world().tree.drawList().entries();
        return std::ranges::any_of(entries, [](const auto& entry) { return entry.node->name() == "Room"; });
    };
    step();
    // Guards the later check that the room is not drawn, which would pass for nothing if it had
    // never been in the list.
    ASSERT_TRUE(drawsRoom());

    const int changes = world().scenes.pictureChanges();
    // Unlike hide(), this leaves the node active: its pictures and its drawing go, its scripts
    // stay.
    room.setOutOfSight(true);
    step();
    EXPECT_GT(world().scenes.pictureChanges(), changes);
    EXPECT_FALSE(has(world().scenes.picturesInUse(), kRoom));
    EXPECT_TRUE(has(world().scenes.picturesInUse(), kShared));
    EXPECT_FALSE(drawsRoom());
    // Still live: found, and its scripts run.
    EXPECT_TRUE(room.isActive());
    EXPECT_EQ(findComponent<FrameCounter>(), &counter);
    const int frames = counter.frames;
    step();
    EXPECT_GT(counter.frames, frames);

    room.setOutOfSight(false);
    EXPECT_TRUE(has(world().scenes.picturesInUse(), kRoom));
    // No step has run since the room came back, so the draw list must take up the change at once.
    EXPECT_TRUE(drawsRoom());
}

TEST_F(PicturesInUse, APictureAScriptHoldsStaysInUseThoughOnlyAHiddenViewShowsIt) {
    // The close-up is still put away, so this handle alone brings the picture into use. It has to
    // live until the list is read.
    const Picture held(kCloseUp);
    EXPECT_TRUE(has(world().scenes.picturesInUse(), kCloseUp));
}

TEST_F(PicturesInUse, AViewThatFollowsAPopupIsLoadedAsThePopupShowsAndStaysPutAway) {
    Node& popup = world().tree.root().addChild("Popup");
    popup.hide();
    // The popup is hidden as it gets this script, so nothing is loaded for the view yet, as the
    // check after the step shows.
    popup.add<LoadsAhead>().view = *closeUp;
    step();
    EXPECT_FALSE(has(world().scenes.picturesInUse(), kCloseUp));

    const int changes = world().scenes.pictureChanges();
    popup.show();
    step();
    EXPECT_GT(world().scenes.pictureChanges(), changes);
    EXPECT_TRUE(has(world().scenes.picturesInUse(), kCloseUp));
    // The pictures are in use although the view itself was never shown: loading ahead must not put
    // it on screen.
    EXPECT_FALSE(closeUp->isShown());
}

} // namespace
} // namespace support
