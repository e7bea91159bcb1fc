#pragma once

#include "autoplay/Steps.h"
#include "game/surgery/frame/UiToolTray.h"

/// What the step tables of the canvas operations share.
namespace autoplay::canvas {

/// The operation's tray has taken back this many tools.
template <class Tray>
Condition handedBack(int count) {
    return whenScript<Tray>([count](auto& tray) { return tray.tool_no >= count; });
}

/// The first of the named targets whose box is still on.
inline Spot firstOpen(std::vector<std::string> names) {
    return {[names = std::move(names)]() -> Node* {
        for (const std::string& name : names) {
            Node* target = findNode(name);
            if (target && target->get<Collider>().isEnabled()) return target;
        }
        return nullptr;
    }};
}

/// The first stitch point still to be sewn, whichever were sewn already.
inline Spot nextStitch(int stitches) {
    std::vector<std::string> points;
    points.reserve(stitches);
    for (int stitch = 0; stitch < stitches; ++stitch) points.push_back(fmt::format("Stitch{}", stitch));
    return firstOpen(std::move(points));
}

/// A gesture that depends on how far the step has come, chosen afresh at each try.
inline Gesture either(Spot start, std::function<Gesture()> choose) {
    return {std::move(start), [choose = std::move(choose)](const Attempt& attempt) { choose().perform(attempt); }};
}

} // namespace autoplay::canvas
