// A picture repeated over a wall is drawn tile by tile, each tile showing the whole picture in its place, and an inlay
// takes the place of the tiles under it: every point is filled once, so that the two fade as one picture would.

#include "engine/draw/Image.h"
#include "fixtures/Fixtures.h"

#include <cmath>

namespace support {
namespace {

struct Drawn {
    const PictureInfo* picture;
    std::vector<Vertex> vertices;
};

/// Keeps what the pictures drew, call by call.
struct Calls : Renderer {
    std::vector<Drawn> calls;

    void prepare(std::span<const PictureInfo* const> /*pictures*/) override {}
    void begin(const View& /*view*/) override {}
    void setClip(const Rect& /*canvasRect*/) override {}
    void drawTriangles(const PictureInfo* picture, std::span<const Vertex> drawn, Blend /*blend*/) override {
        calls.push_back({picture, {drawn.begin(), drawn.end()}});
    }
    void drawText(const std::string& /*text*/, const TextStyle& /*style*/, Colour /*colour*/,
                  const Affine& /*toCanvas*/) override {}
};

constexpr float kNear = 0.01F;

float area(const Rect& rect) { return rect.size().x * rect.size().y; }

float filledArea(const std::vector<Vertex>& vertices) {
    float filled = 0;
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const Vec2 a = vertices[i + 1].position - vertices[i].position;
        const Vec2 b = vertices[i + 2].position - vertices[i].position;
        filled += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return filled;
}

Rect boxOf(const std::vector<Vertex>& vertices) {
    Rect box{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices)
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    return box;
}

/// How far `value` lies from the nearest multiple of `step`.
float offGrid(float value, float step) { return std::abs(value - step * std::round(value / step)); }

struct Wall {
    const char* what;
    float opacity;
    Vec2 at;
    float fill;
};

class RepeatTest : public BareWorld, public testing::WithParamInterface<Wall> {};

TEST_P(RepeatTest, FillsTheWallOnceWithWholeTilesInPlaceAndTheInlayInItsMiddle) {
    const Wall& wall = GetParam();
    Image* cover = nullptr;
    load([&cover](Node& root) {
        cover = &root.addChild("Cover").add<Image>(Picture("surgery/theatre/fade_tile"));
        cover->size = kWidestView;
        cover->repeats = true;
        cover->inlay = "surgery/theatre/fade_badge";
    });
    step();
    cover->opacity = wall.opacity;
    cover->setFill(wall.fill);
    const PictureInfo& tile = *cover->picture.info();
    const PictureInfo& badge = *cover->inlay.info();
    ASSERT_LT(area(tile.bounds), area(badge.bounds)) << "the tile is the small one";

    Calls renderer;
    cover->draw(renderer, makeAffine(wall.at, 0, {1, 1}));
    const Rect whole = Rect::around({0, 0}, kWidestView);
    const Rect shown{whole.min, {whole.min.x + whole.size().x * wall.fill, whole.max.y}};
    const Rect inlaid = badge.bounds.intersection(shown);
    float tiled = 0;
    int badges = 0;
    for (const Drawn& call : renderer.calls) {
        ASSERT_FALSE(call.vertices.empty());
        for (const Vertex& vertex : call.vertices) EXPECT_NEAR(vertex.colour.a, wall.opacity, kNear);
        const Rect box = boxOf(call.vertices);
        if (call.picture == &badge) {
            ++badges;
            EXPECT_NEAR(filledArea(call.vertices), area(inlaid), 1) << "the badge where it lies, as far as it shows";
            continue;
        }
        ASSERT_EQ(call.picture, &tile);
        // Each call is of one tile, so that it can lie texel on pixel.
        EXPECT_LE(box.size().x, tile.bounds.size().x + kNear);
        EXPECT_LE(box.size().y, tile.bounds.size().y + kNear);
        EXPECT_NEAR(area(box.intersection(Rect{inlaid.min + wall.at, inlaid.max + wall.at})), 0, 1)
            << "no tile under the badge";
        tiled += filledArea(call.vertices);
        for (const Vertex& vertex : call.vertices) {
            // Where a corner samples the tile lies a whole number of tiles from where it is drawn.
            const Vec2 sampled = tile.bounds.min + tile.bounds.size() * Vec2(vertex.uv.x, 1 - vertex.uv.y);
            const Vec2 inNode = vertex.position - wall.at;
            EXPECT_NEAR(offGrid(inNode.x - sampled.x, tile.bounds.size().x), 0, kNear);
            EXPECT_NEAR(offGrid(inNode.y - sampled.y, tile.bounds.size().y), 0, kNear);
        }
    }
    EXPECT_EQ(badges, area(inlaid) > 0 ? 1 : 0);
    EXPECT_NEAR(tiled + area(inlaid), area(shown), 1) << "every point of what the fill shows is filled once";
    const Rect view = Rect::around(wall.at, {720, 1280});
    EXPECT_EQ(cover->hides(makeAffine(wall.at, 0, {1, 1}), view), wall.opacity >= 1 && wall.fill >= 1)
        << "both pictures are opaque";
}

INSTANTIATE_TEST_SUITE_P(Walls, RepeatTest,
                         testing::Values(Wall{"shown", 1, {0, 0}, 1}, Wall{"fading", 0.4F, {0, 0}, 1},
                                         Wall{"moved", 1, {37.5F, -12.25F}, 1}, Wall{"part", 0.7F, {0, 0}, 0.55F}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace support
