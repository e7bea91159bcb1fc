// A picture with a clear rim or clear gaps is filled only where it is not clear, and still shows exactly as it was
// drawn.

#include "engine/draw/Image.h"
#include "fixtures/Fixtures.h"

namespace support {
namespace {

/// Keeps what the pictures drew.
struct Triangles : Renderer {
    std::vector<Vertex> vertices;

    void prepare(std::span<const PictureInfo* const> /*pictures*/) override {}
    void begin(const View& /*view*/) override {}
    void setClip(const Rect& /*canvasRect*/) override {}
    void drawTriangles(const PictureInfo* /*picture*/, std::span<const Vertex> drawn, Blend /*blend*/) override {
        vertices.insert(vertices.end(), drawn.begin(), drawn.end());
    }
    void drawText(const std::string& /*text*/, const TextStyle& /*style*/, Colour /*colour*/,
                  const Affine& /*toCanvas*/) override {}
};

float area(const Rect& rect) { return rect.size().x * rect.size().y; }

constexpr float kNear = 0.01F;

class InkTest : public BareWorld, public testing::WithParamInterface<float> {};

TEST_P(InkTest, FillsOnlyTheInkWithTheSamplesOfThatPlace) {
    const float fill = GetParam();
    Image* chair = nullptr;
    load([&chair](Node& root) { chair = &root.addChild("Chair").add<Image>(Picture("surgery/theatre/chair")); });
    step();
    chair->setFill(fill);
    const PictureInfo& info = *chair->picture.info();
    ASSERT_TRUE(info.ink);
    EXPECT_LT(area(*info.ink), 0.9F * area(info.bounds)) << "the chair's art has a clear rim";

    Triangles renderer;
    chair->draw(renderer, makeAffine({0, 0}, 0, {1, 1}));
    const Rect filled{info.bounds.min, {info.bounds.min.x + info.bounds.size().x * fill, info.bounds.max.y}};
    const Rect expected = filled.intersection(*info.ink);
    if (area(expected) <= 0) {
        EXPECT_TRUE(renderer.vertices.empty()) << "what its fill shows is clear";
        return;
    }
    ASSERT_FALSE(renderer.vertices.empty());
    Rect drawn{renderer.vertices[0].position, renderer.vertices[0].position};
    float filledArea = 0;
    for (std::size_t i = 0; i + 2 < renderer.vertices.size(); i += 3) {
        const Vec2 a = renderer.vertices[i + 1].position - renderer.vertices[i].position;
        const Vec2 b = renderer.vertices[i + 2].position - renderer.vertices[i].position;
        filledArea += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    for (const Vertex& vertex : renderer.vertices) {
        drawn = {glm::min(drawn.min, vertex.position), glm::max(drawn.max, vertex.position)};
        // Each corner samples the picture where that corner lies in it, so nothing moves or stretches.
        const Vec2 sampled = info.bounds.min + info.bounds.size() * Vec2(vertex.uv.x, 1 - vertex.uv.y);
        EXPECT_NEAR(sampled.x, vertex.position.x, kNear);
        EXPECT_NEAR(sampled.y, vertex.position.y, kNear);
    }
    EXPECT_NEAR(drawn.min.x, expected.min.x, kNear);
    EXPECT_NEAR(drawn.min.y, expected.min.y, kNear);
    EXPECT_NEAR(drawn.max.x, expected.max.x, kNear);
    EXPECT_NEAR(drawn.max.y, expected.max.y, kNear);
    // The clear gaps between its parts are left out.
    float shown = area(expected);
    for (const Rect& gap : info.clear) shown -= area(gap.intersection(expected));
    EXPECT_NEAR(filledArea, shown, 1) << "it is filled once, in however many pieces";
}

INSTANTIATE_TEST_SUITE_P(Fills, InkTest, testing::Values(1.F, 0.5F, 0.05F));

} // namespace
} // namespace support
