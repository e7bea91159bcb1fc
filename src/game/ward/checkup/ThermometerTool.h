#pragma once

#include "game/ward/checkup/CheckUpTool.h"

namespace game {

class ThermometerTool : public CheckUpTool {
public:
    ThermometerTool();

    /// Slides the reading in and out.
    Required<PositionTween> thermometerBack{"thermometerBack"};
    Required<Image> thermometerBar{"thermometerBar"};

private:
    void beginStep() override;
    Routine scaleTemperatureBar();
};

} // namespace game
