/*
 * Picks a frame from the time since enabling and puts it on the node's Image.
 */
#include "engine/draw/FrameAnimation.h"

#include "engine/World.h"
#include "engine/draw/Image.h"

#include <algorithm>

namespace engine {

void FrameAnimation::onAnimate() {
    if (frames.empty()) throw SceneError("a frame animation has no frames");
    const auto index = static_cast<std::size_t>((elapsed_ + kTimeTolerance) / frameLength.count());
    node().get<Image>().picture = frames[loop ? index % frames.size() : std::min(index, frames.size() - 1)];
    // Advanced after the choice, so that the first step after enabling shows frame 0 however long
    // it took.
    elapsed_ += frameTime();
}

} // namespace engine
