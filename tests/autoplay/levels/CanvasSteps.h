#pragma once

#include "autoplay/Steps.h"
#include "game/surgery/kneerib/UiToolTray.h"

/// What the step tables of the canvas operations share.
namespace autoplay::canvas {

/// The operation's tray has taken back this many tools.
template <class Tray>
Condition handedBack(int count) {
    return whenScript<Tray>([count](auto& tray) { return tray.tool_no >= count; });
}

/// A gesture that depends on how far the step has come, chosen afresh at each try.
inline Gesture either(Spot start, std::function<Gesture()> choose) {
    return {std::move(start), [choose](const Attempt& attempt) { choose().perform(attempt); }};
}

} // namespace autoplay::canvas
