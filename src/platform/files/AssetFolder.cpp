/*
 * Finds the game's folders through SDL and builds the catalogue of pictures and clips from
 * catalog.json. A list that is missing or does not parse to an object gives the error about
 * missing assets, while a required field that is absent inside it throws the JSON library's own
 * exception.
 */
#include "platform/files/AssetFolder.h"

#include <SDL.h>
#include <array>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Takes over a string that SDL allocated and frees it once the path has been built from it. Null,
// SDL's sign of failure, becomes an empty path.
std::filesystem::path takePath(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
    return text ? text : "";
}

/// The sheets' y runs down and the game's runs up.
engine::Rect rectOf(const nlohmann::json& box) {
    // The box [10, 20, 30, 40] becomes min (10, -60) and max (40, -20): the lower edge on the
    // sheet is the smaller y in the game.
    const auto [x, y, width, height] = box.get<std::array<float, 4>>();
    return {{x, -y - height}, {x + width, -y}};
}

} // namespace

std::filesystem::path assetFolder() {
    // The ".." is resolved in the text alone, without touching the disk: /opt/game/bin/ gives
    // /opt/game/share/sunny-hospital.
    return (takePath(SDL_GetBasePath()) / "../share/sunny-hospital").lexically_normal();
}

engine::Catalog loadCatalog(const std::filesystem::path& folder) {
    // Read whole first: parsing from the stream takes it a character at a time, which is most of the time it takes.
    std::ifstream file(folder / "catalog.json", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    // With exceptions off, bad text gives a discarded value, which is not an object. A file that
    // can't be opened leaves the text empty and ends the same way.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_object()) throw std::runtime_error("the game's assets are missing from " + folder.string());

    const auto fileOf = [&folder](const nlohmann::json& entry) { return folder / entry.at("file").get<std::string>(); };
    engine::Catalog catalog;
    for (const auto& entry : list.at("pictures")) {
        const engine::Rect bounds = rectOf(entry.at("box"));
        std::vector<engine::SparserBake> sparser;
        for (const auto& bake : entry.at("sparser")) sparser.push_back({bake.at("scale"), fileOf(bake)});
        // A list that the entry leaves out counts as empty; "ink" and "flat" may be left out as
        // well, but the other fields are required.
        const auto boxes = [&entry](const char* key) {
            std::vector<engine::Rect> found;
            for (const auto& box : entry.value(key, nlohmann::json::array())) found.push_back(rectOf(box));
            return found;
        };
        catalog.pictures.add({entry.at("name"), fileOf(entry), bounds, entry.at("opaque"), sparser,
                              entry.contains("ink") ? std::optional(rectOf(entry.at("ink"))) : std::nullopt,
                              boxes("solid"), boxes("clear"), entry.value("flat", false)});
    }
    for (const auto& entry : list.at("clips"))
        catalog.clips.add({entry.at("name"), fileOf(entry), entry.at("seconds"), entry.at("tune")});
    return catalog;
}

std::filesystem::path defaultDataFolder(const std::string& appId) {
    return takePath(SDL_GetPrefPath(nullptr, appId.c_str()));
}

} // namespace platform
