// A picture under opaque ones is drawn only where it shows, and filled without blending where it is itself opaque.

#include "engine/draw/Cutout.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Image.h"
#include "fixtures/Fixtures.h"

#include <map>

namespace support {
namespace {

float area(const Rect& rect) { return rect.size().x * rect.size().y; }

float overlap(const Rect& one, const Rect& other) { return area(one.intersection(other)); }

struct Cut {
    const char* what;
    std::vector<Rect> covered;
    std::vector<Rect> solid;
    float blendedArea;
    float solidArea;
};

const Rect kWhole{{0, 0}, {10, 10}};

class CutoutTest : public testing::TestWithParam<Cut> {};

TEST_P(CutoutTest, FillsWhatShowsOnceAndLeavesOutWhatIsCovered) {
    const Cut& cut = GetParam();
    std::vector<std::pair<Rect, Piece>> pieces;
    cutOut(kWhole, cut.covered, cut.solid,
           [&pieces](const Rect& piece, Piece kind) { pieces.emplace_back(piece, kind); });

    float blended = 0;
    float solid = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& [piece, kind] = pieces[i];
        EXPECT_GT(area(piece), 0);
        EXPECT_FLOAT_EQ(overlap(piece, kWhole), area(piece)) << "a piece lies outside the whole";
        for (const Rect& covered : cut.covered) EXPECT_EQ(overlap(piece, covered), 0) << "a covered part is drawn";
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_EQ(overlap(piece, pieces[j].first), 0) << "two pieces overlap";
        if (kind == Piece::Solid) {
            // The opaque parts don't overlap.
            float inside = 0;
            for (const Rect& box : cut.solid) inside += overlap(piece, box);
            EXPECT_FLOAT_EQ(inside, area(piece)) << "a piece is drawn unblended outside the opaque parts";
        }
        (kind == Piece::Solid ? solid : blended) += area(piece);
    }
    EXPECT_FLOAT_EQ(blended, cut.blendedArea);
    EXPECT_FLOAT_EQ(solid, cut.solidArea);
}

INSTANTIATE_TEST_SUITE_P(Cuts, CutoutTest,
                         testing::Values(Cut{"nothing", {}, {}, 100, 0}, Cut{"a hole", {{{2, 2}, {5, 6}}}, {}, 88, 0},
                                         Cut{"all", {{{-1, -1}, {11, 11}}}, {{{1, 1}, {3, 3}}}, 0, 0},
                                         Cut{"over an edge", {{{8, -2}, {12, 4}}}, {}, 92, 0},
                                         Cut{"two that overlap", {{{0, 0}, {4, 4}}, {{2, 2}, {6, 6}}}, {}, 72, 0},
                                         Cut{"an opaque middle", {}, {{{2, 2}, {8, 8}}}, 64, 36},
                                         Cut{"opaque, half covered", {{{0, 0}, {5, 10}}}, {{{2, 2}, {8, 8}}}, 32, 18},
                                         Cut{"two opaque parts", {}, {{{1, 1}, {4, 9}}, {{4, 3}, {9, 5}}}, 66, 34}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::ranges::replace(name, ' ', '_');
                             std::erase(name, ',');
                             return name;
                         });

/// Adds up the area that each picture fills, and that which it fills unblended.
struct FilledAreas : Renderer {
    std::map<std::string, std::pair<float, float>> filled;

    void prepare(std::span<const PictureInfo* const> /*pictures*/) override {}
    void begin(const View& /*view*/) override { filled.clear(); }
    void setClip(const Rect& /*canvasRect*/) override {}
    void drawTriangles(const PictureInfo* picture, std::span<const Vertex> vertices, Blend blend) override {
        auto& [blended, solid] = filled[picture ? picture->name : "plain"];
        for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
            const Vec2 a = vertices[i + 1].position - vertices[i].position;
            const Vec2 b = vertices[i + 2].position - vertices[i].position;
            (blend == Blend::Cover ? solid : blended) += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
    }
    void drawText(const std::string& /*text*/, const TextStyle& /*style*/, Colour /*colour*/,
                  const Affine& /*toCanvas*/) override {}
};

constexpr const char* kChair = "surgery/theatre/chair";
constexpr const char* kRoom = "rooms/ward/examination";
constexpr float kRoomWidth = 600;

class UnderCoverTest : public BareWorld {
protected:
    /// The chair, with an opaque room over its left half.
    FilledAreas drawnWith(const std::function<void(Node& chair, Image& room)>& change) {
        load([&change](Node& root) {
            Node& canvas = Canvas::create(root);
            Node& chair = canvas.addChild("Chair");
            chair.add<Image>(Picture(kChair));
            Node& cover = canvas.addChild("Room");
            auto& room = cover.add<Image>(Picture(kRoom));
            room.size = Vec2{kRoomWidth, 4000};
            cover.position = {-kRoomWidth / 2, 0};
            change(chair, room);
        });
        step();
        FilledAreas renderer;
        drawTree(world().tree, world().view, renderer);
        return renderer;
    }
};

/// What of `within` the picture fills: its ink, less the clear gaps between its parts.
float shownArea(const PictureInfo& picture, const Rect& within) {
    const Rect inked = within.intersection(*picture.ink);
    float shown = area(inked);
    for (const Rect& gap : picture.clear) shown -= area(gap.intersection(inked));
    return shown;
}

TEST_F(UnderCoverTest, LeavesOutWhatAnOpaquePictureCoversAndFillsTheOpaqueMiddleUnblended) {
    const PictureInfo& chair = *catalog().pictures.get(kChair);
    ASSERT_TRUE(chair.ink);
    ASSERT_FALSE(chair.solid.empty()) << "the chair's art has an opaque middle";
    ASSERT_FALSE(chair.clear.empty()) << "the chair's art has clear gaps within its ink";
    const float inked = shownArea(chair, *chair.ink);

    const FilledAreas alone = drawnWith([](Node& /*chair*/, Image& room) { room.node().hide(); });
    const auto [blended, solid] = alone.filled.at(kChair);
    EXPECT_NEAR(blended + solid, inked, 1) << "drawn alone, all of its ink but the gaps is filled once";
    EXPECT_GE(solid, area(chair.solid.front()) - 1);

    // Only what the room leaves of it, right of the room's edge, which is taken to lie a unit and a half further left:
    // the renderer may move each of them by up to two thirds of a pixel onto whole pixels.
    const Rect shows{{-1.5F, -4000}, {4000, 4000}};
    const auto [blendedUnder, solidUnder] = drawnWith([](Node& /*chair*/, Image& /*room*/) {}).filled.at(kChair);
    EXPECT_NEAR(blendedUnder + solidUnder, shownArea(chair, shows), 2);

    // Under a faded cover it is drawn as if alone; turned, it is drawn whole, gaps and all.
    const auto [faded, fadedSolid] =
        drawnWith([](Node& /*chair*/, Image& room) { room.colour.a = 0.9F; }).filled.at(kChair);
    EXPECT_NEAR(faded + fadedSolid, inked, 1);
    const auto [turned, none] = drawnWith([](Node& chair, Image& /*room*/) { chair.angle = 10; }).filled.at(kChair);
    EXPECT_NEAR(turned + none, area(*chair.ink), 1);
}

} // namespace
} // namespace support
