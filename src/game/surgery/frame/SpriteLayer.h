#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// Puts every picture under its node in one band of the sprites' drawing order once the scene is built, so that
/// what the scene adds there after the node was made (the hints that each tool brings) draws above the views too.
class SpriteLayer : public Script {
public:
    int order = 0;

private:
    void onStart() override;
};

} // namespace game::Kelvora
