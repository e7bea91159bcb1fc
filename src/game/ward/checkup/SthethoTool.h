#pragma once

#include "game/ward/checkup/CheckUpTool.h"

namespace game {

/// The stethoscope: the last tool of the first tray, which opens the popup instead of arming another.
class SthethoTool : public CheckUpTool {
public:
    SthethoTool();

    /// Slides the heart monitor in and out.
    Required<PositionTween> SthethoscopeMachine{"SthethoscopeMachine"};
    /// Scroll the monitor's trace.
    Required<PositionTween> health1{"health1"};
    Required<PositionTween> health2{"health2"};

private:
    void beginStep() override;
    Routine sthethoToolCall();
    Routine throb(Seconds time);
    Routine MoveBack();
};

} // namespace game
