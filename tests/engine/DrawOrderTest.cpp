// What a frame draws when a picture covers the whole view.

#include "engine/draw/DrawOrder.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Text.h"
#include "fixtures/Fixtures.h"

namespace support {
namespace {

/// Notes what is drawn, by picture: a picture drawn in pieces, one after the other, once.
struct DrawnList : Renderer {
    std::vector<std::string> drawn;

    void prepare(std::span<const PictureInfo* const> /*pictures*/) override {}
    // Starting a view empties the list, so names from an earlier frame can't mix with those of the
    // next.
    void begin(const View& /*view*/) override { drawn.clear(); }
    void setClip(const Rect& /*canvasRect*/) override {}
    void drawTriangles(const PictureInfo* picture, std::span<const Vertex> /*vertices*/, Blend /*blend*/) override {
        // A name is skipped just when it equals the last entry, so pieces in a row count once,
        // while a picture that returns after something else is noted again. Without a picture the
        // entry is "plain".
        if (const std::string name = picture ? picture->name : "plain"; drawn.empty() || drawn.back() != name)
            drawn.push_back(name);
    }
    void drawText(const std::string& text, const TextStyle& /*style*/, Colour /*colour*/,
                  const Affine& /*toCanvas*/) override {
        // Texts are noted each time, even when the same text comes twice in a row.
        drawn.push_back(text);
    }
};

constexpr const char* kOpaqueRoom = "rooms/ward/examination";
constexpr const char* kSeeThrough = "ui/buttons/home";
// Differs from the other see-through picture because the two are drawn one after the other, and
// DrawnList would merge equal names. When the cover itself is see-through the list reads home,
// pause, home, caption: the pause button keeps the two homes apart.
constexpr const char* kOtherSeeThrough = "ui/buttons/pause";

struct Cover {
    const char* what;
    std::function<void(Node& cover, Image& image)> change;
    // Whether both the sprite and the button beneath the cover are left out.
    bool hides;
    // The name under which DrawnList notes the cover; a case that swaps the picture has to set it
    // too.
    std::string drawnAs = kOpaqueRoom;
};

class DrawOrderTest : public BareWorld, public testing::WithParamInterface<Cover> {
protected:
    /// A room among the sprites, then on a canvas a button, the cover and a caption over it.
    std::vector<std::string> drawnWith(const Cover& cover) {
        load([&cover](Node& root) {
            // A sprite lies below the canvas, so the cover has to hide things outside its own
            // canvas as well.
            root.addChild("Room").add<Sprite>(Picture(kSeeThrough));
            Node& canvas = Canvas::create(root);
            canvas.addChild("Button").add<Image>(Picture(kOtherSeeThrough));
            Node& node = canvas.addChild("Cover");
            // The change runs once the image has its picture and the node its parent, so a case
            // may replace the one and reach the other.
            cover.change(node, node.add<Image>(Picture(kOpaqueRoom)));
            canvas.addChild("Caption").add<Text>().text = "caption";
        });
        // Components that were just added aren't drawn until a step has woken them.
        step();
        DrawnList renderer;
        drawTree(world().tree, world().view, renderer);
        return renderer.drawn;
    }
};

TEST_P(DrawOrderTest, LeavesOutOnlyWhatAnOpaquePictureHidesWhole) {
    const std::string& cover = GetParam().drawnAs;
    // From back to front. The caption lies above the cover and so stays in both lists.
    const std::vector<std::string> all{kSeeThrough, kOtherSeeThrough, cover, "caption"};
    const std::vector<std::string> uncovered{cover, "caption"};
    EXPECT_EQ(drawnWith(GetParam()), GetParam().hides ? uncovered : all);
}

// The plain and see-through covers get the same size, so what tells them apart is opacity and not
// reach. An angle of 10 still leaves the view covered, 30 bares its corners, and an opacity of
// 0.99 already counts as see-through.
INSTANTIATE_TEST_SUITE_P(
    Covers, DrawOrderTest,
    testing::Values(Cover{"opaque room", [](Node&, Image&) {}, true},
                    Cover{"plain colour", [](Node&, Image& image) { image.picture = {}, image.size = Vec2(960, 1600); },
                          true, "plain"},
                    Cover{"see-through picture",
                          [](Node&, Image& image) { image.picture = kSeeThrough, image.size = Vec2(960, 1600); }, false,
                          kSeeThrough},
                    Cover{"faded", [](Node&, Image& image) { image.opacity = 0.99F; }, false},
                    Cover{"half filled", [](Node&, Image& image) { image.setFill(0.5F); }, false},
                    Cover{"turned a little", [](Node& node, Image&) { node.angle = 10; }, true},
                    Cover{"turned", [](Node& node, Image&) { node.angle = 30; }, false},
                    Cover{"shrunk", [](Node& node, Image&) { node.setScale(0.7F); }, false},
                    Cover{"off centre",
                          [](Node& node, Image&) {
                              node.position = {200, 0};
                          },
                          false},
                    Cover{"clipped",
                          [](Node& node, Image&) {
                              // The clip sits on the canvas, the cover's parent, and so cuts the
                              // cover down however large its picture is.
                              node.parent()->add<ClipRect>(Rect::around({0, 0}, {300, 300}));
                          },
                          false}),
    [](const testing::TestParamInfo<Cover>& info) {
        // GoogleTest accepts only letters, digits and underscores here, and names must stay
        // distinct after the replacement: "turned a little" becomes "turned_a_little".
        std::string name = info.param.what;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

/// A change to a scene whose draw order the tree has kept since its last frame.
struct Change {
    const char* what;
    // Runs after the first frame was drawn, when there is already an order to go stale.
    std::function<void()> make;
    std::vector<std::string> drawn;
    /// Drawn at once, before the frame's end, rather than after the next frame.
    bool atOnce = false;
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Change& change, std::ostream* out) { *out << change.what; }

/// Among sprites A and B, on a canvas C and D (inside Box), and on a canvas above it F.
class KeptDrawOrder : public BareWorld, public testing::WithParamInterface<Change> {
protected:
    // Doesn't step the world, so a change made just before must be noticed by drawTree itself.
    std::vector<std::string> drawn() {
        DrawnList renderer;
        drawTree(world().tree, world().view, renderer);
        return renderer.drawn;
    }
};

// Searches from the root, so the scene gives each node a name of its own.
Node& named(std::string_view name) { return world().tree.root().descendant(name); }
template <class T>
T& on(std::string_view name) {
    return named(name).get<T>();
}

TEST_P(KeptDrawOrder, FollowsWhatComesGoesAndMoves) {
    load([](Node& root) {
        Node& sprites = root.addChild("Sprites");
        sprites.addChild("A").add<Text>("A");
        // Order 1 puts B above A, which keeps the default; "sorted anew" sets -1 and B drops below
        // A.
        sprites.addChild("B").add<Text>("B").order = 1;
        Node& canvas = Canvas::create(root);
        canvas.addChild("C").add<Text>("C");
        canvas.addChild("Box").addChild("D").add<Text>("D");
        // Layer 1 lies above the first canvas, until "canvas raised" gives that one layer 2 and F
        // comes before C and D.
        Canvas::create(root, "Over", 1).addChild("F").add<Text>("F");
    });
    step();
    // This draw also makes the tree settle an order; without it the change would have nothing kept
    // to upset.
    ASSERT_EQ(drawn(), (std::vector<std::string>{"A", "B", "C", "D", "F"}));
    GetParam().make();
    if (!GetParam().atOnce) step();
    EXPECT_EQ(drawn(), GetParam().drawn);
}

// Some changes come twice, drawn before and after the step: a destroyed node is gone in both, an
// added one shows only after it. D, moved among the sprites, lands between A and B, since B's
// order of 1 keeps it on top.
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptDrawOrder,
    testing::Values(
        Change{"hidden", [] { named("Box").hide(); }, {"A", "B", "C", "F"}, true},
        Change{"shown again",
               [] {
                   named("Box").hide();
                   // Lets a frame pass with Box hidden, so that D has to come back from a settled
                   // hidden state.
                   world().step();
                   named("Box").show();
               },
               {"A", "B", "C", "D", "F"},
               true},
        Change{"destroyed", [] { named("Box").destroy(); }, {"A", "B", "C", "F"}, true},
        Change{"freed", [] { named("Box").destroy(); }, {"A", "B", "C", "F"}},
        Change{"switched off", [] { on<Text>("D").disable(); }, {"A", "B", "C", "F"}, true},
        Change{"removed", [] { on<Text>("D").remove(); }, {"A", "B", "C", "F"}, true},
        Change{"added", [] { named("Box").addChild("E").add<Text>("E"); }, {"A", "B", "C", "D", "E", "F"}},
        Change{"added but not yet awake",
               [] { named("Box").addChild("E").add<Text>("E"); },
               {"A", "B", "C", "D", "F"},
               true},
        Change{"brought to the front", [] { named("C").bringToFront(); }, {"A", "B", "D", "C", "F"}, true},
        Change{"taken off the canvas", [] { named("D").setParent(named("Sprites")); }, {"A", "D", "B", "C", "F"}, true},
        Change{"put on the canvas above", [] { named("A").setParent(named("Over")); }, {"B", "C", "D", "F", "A"}, true},
        Change{"sorted anew", [] { on<Text>("B").order = -1; }, {"B", "A", "C", "D", "F"}, true},
        Change{"canvas raised", [] { on<Canvas>("Canvas").layer = 2; }, {"A", "B", "F", "C", "D"}, true},
        Change{"shrunk to nothing", [] { named("Box").setScale(0); }, {"A", "B", "C", "F"}, true},
        Change{"canvas added", [] { named("Box").add<Canvas>().layer = 3; }, {"A", "B", "C", "F", "D"}}),
    [](const testing::TestParamInfo<Change>& info) {
        std::string name = info.param.what;
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold.
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

} // namespace
} // namespace support
