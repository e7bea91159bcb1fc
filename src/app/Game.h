#pragma once

#include "app/Options.h"
#include "engine/World.h"
#include "engine/host/Renderer.h"

namespace app {

/// One launch of the game, from its splash on. The window, the automatic player and the tests all run this.
class Game {
public:
    Game(engine::Host host, const Options& options);

    engine::World& world() { return world_; }

    void step(engine::Seconds frameTime = engine::kFrameTime);
    void draw(engine::Renderer& renderer);

private:
    engine::World world_;
    std::string sceneAfterSplash_;
    int preparedPictures_ = 0;
};

} // namespace app
