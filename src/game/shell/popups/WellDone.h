#pragma once

#include "game/Prelude.h"

namespace game {

/// On the panel that ends an entry of the level list: showing it unlocks the next, and its button leads there.
class WellDone : public Script {
public:
    Required<Node> LoadingGO{"LoadingGO"};

    void NextLevel();

private:
    void onEnable() override;
    void LoadNext() { world().scenes.load("SelectionScene"); }
};

} // namespace game
