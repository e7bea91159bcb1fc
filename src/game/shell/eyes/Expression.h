#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps a face to one expression. Other scripts switch the smile, the wince and the lids on and off; this puts away
/// what they would clash with, so that the same features fit every head.
class Expression : public Script {
public:
    Required<Node> eyes{"eyes"};
    Required<Image> lids{"lids"};
    Required<Image> worry{"worry"};
    Required<Image> smile{"smile"};
    Required<Image> pain{"pain"};
    Required<Image> talk{"talk"};

private:
    void onEnable() override;
    void onAnimate() override;

    std::vector<Ref<Visual>> eyeParts_;
};

} // namespace game
