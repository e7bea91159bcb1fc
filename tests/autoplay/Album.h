#pragma once

#include "app/Game.h"
#include "platform/Window.h"

namespace autoplay {

/// Numbered pictures from the real renderer, in one folder, with contact sheets of them.
class Album {
public:
    Album(std::filesystem::path folder, engine::Vec2 size);

    void take(app::Game& game, const std::string& caption);
    void saveContactSheets() const;
    int lateLoads() const { return window_.lateLoads(); }

private:
    std::filesystem::path folder_;
    platform::Window window_;
    std::vector<std::filesystem::path> pictures_;
};

} // namespace autoplay
