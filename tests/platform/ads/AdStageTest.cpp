// The stage holds the pictures of the ads that are up, and no others, and draws an ad only once they can be loaded.

#include "platform/ads/AdStage.h"
#include "support/Launch.h"

#include <gtest/gtest.h>
#include <set>

namespace support {
namespace {

using platform::AdStage;
using platform::BannerSlot;
using platform::CardKind;

// Puts ads up and takes them down on a stage, checking two things after each step: which pictures
// the shared catalog reports as in use, and which ones a draw reaches. A recording renderer keeps
// the names of the pictures it is handed and ignores the rest. Order matters: an ad put up is
// drawn only after the stage has next been asked for its picture changes.
struct Drawn : Renderer {
    std::set<std::string> pictures;

    void prepare(std::span<const PictureInfo* const> /*pictures*/) override {}
    void begin(const View& /*view*/) override {}
    void setClip(const Rect& /*canvasRect*/) override {}
    void drawTriangles(const PictureInfo* picture, std::span<const Vertex> /*vertices*/, Blend /*blend*/) override {
        // Triangles may come without a picture; they leave no name, so an empty set rules out only
        // pictured ones.
        if (picture) pictures.insert(picture->name);
    }
    void drawText(const std::string& /*text*/, const TextStyle& /*style*/, Colour /*colour*/,
                  const Affine& /*toCanvas*/) override {}
};

bool held(std::string_view name) {
    const std::vector<const PictureInfo*> used = catalog().pictures.inUse();
    return std::ranges::any_of(used, [name](const PictureInfo* picture) { return picture->name == name; });
}

// Counts by the start of the name, so it doesn't matter which tip an ad shows.
int heldTips() {
    const std::vector<const PictureInfo*> used = catalog().pictures.inUse();
    return static_cast<int>(
        std::ranges::count_if(used, [](const PictureInfo* picture) { return picture->name.starts_with("ads/tips/"); }));
}

TEST(AdStage, HoldsOnlyThePicturesOfTheAdsThatAreUpAndDrawsANewOneOnceTheGameHasAskedForThem) {
    AdStage stage(catalog());
    const View view{.screenSize = {720, 1280}};
    EXPECT_FALSE(held("ads/frames/banner"));
    EXPECT_FALSE(held("ads/frames/card"));
    EXPECT_EQ(heldTips(), 0);

    // Read before the banner goes up, since asking afterwards would already let it be drawn.
    const int seen = stage.pictureChanges();
    const int banner = stage.putBanner(BannerSlot::Top);
    EXPECT_TRUE(held("ads/frames/banner"));
    EXPECT_FALSE(held("ads/frames/big_banner")) << "only the slot that is up";
    EXPECT_FALSE(held("ads/frames/card"));
    EXPECT_EQ(heldTips(), 1);
    Drawn early;
    stage.draw(early, view);
    EXPECT_TRUE(early.pictures.empty()) << "drawn before the game could have its pictures loaded";

    // Not only a check: this call is all that lies between the empty draw and the one showing the
    // banner.
    EXPECT_GT(stage.pictureChanges(), seen);
    Drawn next;
    stage.draw(next, view);
    EXPECT_TRUE(next.pictures.contains("ads/frames/banner"));

    stage.putCard(CardKind::Interstitial, kWhite, {});
    EXPECT_TRUE(held("ads/frames/card"));
    // One tip came with the banner and another with the card: 0, 1, 2.
    EXPECT_EQ(heldTips(), 2);
    stage.removeBanner(banner);
    EXPECT_FALSE(held("ads/frames/banner"));
    EXPECT_TRUE(held("ads/frames/card")) << "the card is still up";
    // Called for its effect alone, so that the card can be drawn.
    stage.pictureChanges();
    Drawn card;
    stage.draw(card, view);
    EXPECT_TRUE(card.pictures.contains("ads/frames/card"));
    EXPECT_FALSE(card.pictures.contains("ads/frames/banner"));
}

} // namespace
} // namespace support
