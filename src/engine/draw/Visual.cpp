/*
 * Gives visuals their timed fade, final tint and quad corners. A fade writes only opacity, which
 * shownColour multiplies into the alpha at each call.
 */
#include "engine/draw/Visual.h"

#include "engine/World.h"
#include "engine/tween/Property.h"

#include <algorithm>

namespace engine {

void Visual::crossFade(float target, Seconds time) {
    // A fade still running would go on writing opacity against the new one.
    world().tweens.stop(node(), TweenKind::CrossFade);
    if (time <= 0s) {
        opacity = target;
        return;
    }
    world().tweens.add({.node = node(),
                        .kind = TweenKind::CrossFade,
                        .duration = time.count(),
                        .realTime = true,
                        .runsWhileHidden = true,
                        .apply = [self = Ref<Visual>(this), start = opacity, target](float amount) {
                            if (self) self->opacity = blend(start, target, amount);
                        }});
}

Colour Visual::shownColour() const {
    return {colour.r, colour.g, colour.b, std::clamp(colour.a, 0.F, 1.F) * std::clamp(opacity, 0.F, 1.F)};
}

std::array<Vertex, 6> quadVertices(const Affine& toCanvas, const Rect& rect, Colour colour, const Rect& uv) {
    const auto corner = [&](Vec2 at) {
        const Vec2 sample = uv.min + uv.size() * at;
        // Here v is flipped, since uv counts up from the bottom and the vertex down from the top:
        // 0.25 becomes 0.75.
        return Vertex{transformPoint(toCanvas, rect.min + rect.size() * at), {sample.x, 1 - sample.y}, colour};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 0}), corner({1, 1}), corner({0, 1})};
}

} // namespace engine
