#pragma once

#include "game/Prelude.h"

namespace game {

/// Opens a panel in two steps, the overlay and then the panel itself, and closes it the other way round.
class PanelAnimation : public Script {
public:
    Required<Image> Overlay{"Overlay"};
    Required<Node> popUp{"popUp"};

    void AnimatePanel();
    void ClosePanel();

private:
    void setShown(bool shown);
};

} // namespace game
