#pragma once

#include "game/Prelude.h"

namespace game {

/// Keeps its node across scene loads.
class DontDestroy : public Script {
    void onStart() override { node().keepAcrossScenes(); }
};

/// These two have no behaviour; scene data may still carry and bind them.
struct LoadingScript : Script {
    Ref<Image> BarImage;
    std::vector<Ref<FrameAnimation>> circleAnimators;
};

struct LevelHandling : Script {
    void Next() {}
    void CurrentLevel() {}
};

namespace Kelvora {

/// Fills the heartbeat bar of the loading scene, and then moves on to `nextScene`.
class LoadingScreen : public Script {
public:
    static constexpr Seconds kFillTime = 2s;

    Required<Image> bar{"bar"};
    std::string nextScene;

private:
    void onStart() override {
        bar->setFill(0);
        Sequence(node()).to(property::fill(*bar), 1, kFillTime, Ease::Linear).call([this] {
            world().scenes.load(nextScene);
        });
    }
};

} // namespace Kelvora
} // namespace game
