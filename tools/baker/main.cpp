// Turns the text sources under assets/ into what the game loads. The build runs it; see cmake/Assets.cmake.
//
//     baker bake ASSETS SOURCE OUTPUT LIST SOUND_FONT    bakes one source, and lists its assets in LIST
//     baker catalog CATALOG LIST...                      joins the lists

#include "Art.h"
#include "Sound.h"

#include <fstream>
#include <iostream>
#include <set>
#include <span>

namespace {

using namespace baker;

// Takes its own copy of the job, because the list of inputs grows here.
void bake(Job job, const fs::path& list) {
    job.inputs.push_back(job.assets / job.source);
    const auto kind = job.source.extension();
    // Any extension other than .svg and .abc is baked as recipes.
    const nlohmann::json entries = kind == ".svg" ? bakeSheet(job) : kind == ".abc" ? bakeTune(job) : bakeRecipes(job);

    fs::create_directories(list.parent_path());
    std::ofstream(list) << entries;
    // The bakers get the job by reference, so this must come after them to include inputs they may
    // have added. The result is a make rule such as "out/a.json: assets/a.svg", stored beside the
    // list as out/a.json.d.
    std::ofstream dependencies(list.string() + ".d");
    const auto escaped = [](const fs::path& path) {
        std::string text;
        for (const char c : path.string()) text += c == ' ' ? std::string("\\ ") : std::string(1, c);
        return text;
    };
    dependencies << escaped(list) << ':';
    for (const fs::path& input : job.inputs) dependencies << ' ' << escaped(input);
    dependencies << '\n';
}

void joinLists(const fs::path& file, std::span<const std::string> lists) {
    // Both arrays exist from the start, so a kind without entries still appears as an empty array.
    nlohmann::json catalog{{"pictures", nlohmann::json::array()}, {"clips", nlohmann::json::array()}};
    std::set<std::string> names;
    for (const std::string& list : lists) {
        const auto kinds = nlohmann::json::parse(std::ifstream(list));
        for (const auto& [kind, entries] : kinds.items())
            for (const auto& entry : entries) {
                // The key joins kind and name, so a picture and a clip may share a name, but two
                // clips may not, even from different lists.
                if (!names.insert(kind + entry["name"].dump()).second)
                    throw std::runtime_error("two assets are named " + entry["name"].dump());
                catalog[kind].push_back(entry);
            }
    }
    // Reached only when all lists have joined, so a duplicate leaves an existing catalog as it
    // was.
    std::ofstream(file) << catalog;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Set before the try block because the handler needs it to choose its prefix.
    const bool baking = args.size() == 6 && args[0] == "bake";
    try {
        if (baking)
            bake({args[1], args[2], args[3], args[5]}, args[4]);
        else if (args.size() >= 2 && args[0] == "catalog")
            joinLists(args[1], std::span(args).subspan(2));
        else
            throw std::runtime_error(
                "usage: baker bake ASSETS SOURCE OUTPUT LIST SOUND_FONT | catalog CATALOG LIST...");
    } catch (const std::exception& error) {
        std::cerr << (baking ? "assets/" + args[2] : "baker") << ": " << error.what() << '\n';
        return 1;
    }
}
