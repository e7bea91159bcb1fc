#include "game/blooddraw/HintLanding.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {
namespace {

/// The scripts' points are whole numbers; this tells a sweep's end from the others.
constexpr float kSameEnd = 1;

} // namespace

void HintLanding::onStart() { plainFingertip_ = node().part(kHandPicture).position; }

std::optional<Vec2> HintLanding::onStage(const Spot& spot) const {
    const Node* thing = findNode(spot.node);
    if (!thing) return {};
    return untransformPoint(node().parent()->toWorld(), transformPoint(thing->toWorld(), spot.offset));
}

void HintLanding::onAnimate() {
    const auto& sweep = node().get<PositionTween>();
    Node& picture = node().part(kHandPicture);
    const auto landing =
        std::ranges::find_if(sweeps, [&](const Sweep& s) { return length(s.to - sweep.to) < kSameEnd; });
    // A thing put away once its step is done takes the hand's aim at it with it.
    const auto start = landing == sweeps.end() ? std::nullopt : onStage(landing->start);
    const auto end = landing == sweeps.end() ? std::nullopt : onStage(landing->end);
    if (!start || !end) {
        picture.position = plainFingertip_;
        return;
    }
    const Vec2 way = sweep.to - sweep.from;
    const float along = glm::dot(way, way) > 0
                            ? std::clamp(glm::dot(node().position - sweep.from, way) / glm::dot(way, way), 0.F, 1.F)
                            : 1.F;
    const Vec2 fingertip = blend(*start - sweep.from, *end - sweep.to, along);
    // A mirrored hand mirrors its picture's place too.
    picture.position = fingertip / node().scale;
}

} // namespace game
