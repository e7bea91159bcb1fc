#pragma once

#include "game/shell/routing/SwitchNextScene.h"
#include "game/ward/checkup/CheckUpTool.h"

namespace game {

/// The tablet is swallowed, which ends the examination.
class TabletTool : public CheckUpTool {
public:
    TabletTool();

    Required<SwitchNextScene> _switchNextScene{"_switchNextScene"};

private:
    void beginStep() override;
    Routine ToolDone();
};

} // namespace game
