/*
 * Draws the game into an offscreen window and saves numbered pictures, keeping their paths in
 * order for the contact sheets.
 */
#include "autoplay/Album.h"

#include "platform/ContactSheet.h"
#include "platform/files/AssetFolder.h"

#include <algorithm>
#include <fmt/core.h>

namespace autoplay {

Album::Album(std::filesystem::path folder, engine::Vec2 size)
    : folder_(std::move(folder)), window_({.size = size, .offscreen = true}, platform::assetFolder()) {
    std::filesystem::create_directories(folder_);
}

void Album::take(app::Game& game, const std::string& caption) {
    // Counts from one, so a first caption of "two words" gives 001-two-words.png.
    std::string name = fmt::format("{:03}-{}.png", pictures_.size() + 1, caption);
    std::ranges::replace(name, ' ', '-');
    game.draw(window_.renderer());
    window_.saveShot(pictures_.emplace_back(folder_ / name));
    window_.present();
}

void Album::saveContactSheets() const {
    constexpr std::size_t kPerSheet = 18;
    // Forty pictures make sheets of 18, 18 and 4; with none, no sheet is saved.
    for (std::size_t first = 0; first < pictures_.size(); first += kPerSheet)
        platform::saveContactSheet(std::span(pictures_).subspan(first, std::min(kPerSheet, pictures_.size() - first)),
                                   folder_ / fmt::format("sheet-{}.png", first / kPerSheet + 1));
}

} // namespace autoplay
