/*
 * Turns the command line into Options, or into an exception whose text the player can read. Values
 * that need converting are first parsed into local strings, and only after a successful parse
 * become the size and the variants. The scene name is checked last, because the list of scenes
 * depends on those variants.
 */
#include "app/Options.h"

#include "app/BuildValues.h"

#include <CLI/CLI.hpp>

namespace app {

engine::Vec2 parseSize(const std::string& text) {
    constexpr int kSmallest = 90;
    constexpr int kLargest = 8192;
    std::istringstream stream(text);
    int width = 0;
    int height = 0;
    char by = 0;
    // Reading must stop exactly at the end of the text: "720x1280" passes, while "720x1280px"
    // leaves letters behind and fails. The shorter side is held to the lower limit and the longer
    // side to the upper one, so 80x1280 and 720x9000 are both refused.
    if (!(stream >> width >> by >> height) || by != 'x' || !stream.eof() || std::min(width, height) < kSmallest ||
        std::max(width, height) > kLargest)
        throw std::runtime_error("--size: '" + text + "' is not a size such as 720x1280");
    return {width, height};
}

std::optional<Options> parseOptions(int argc, const char* const* argv) {
    // The build's address is the default, which --feed overwrites.
    Options options{.feed = build::kFeedAddress};
    std::optional<std::string> size;
    std::string splash = "surgery";
    std::string selection = "list";

    CLI::App cli(std::string(build::kTitle) + ": a hospital game for small doctors");
    cli.add_option("--size", size, "The window's size; without it the window fits the desktop")->type_name("WxH");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--data-dir", options.dataDir, "Where progress and settings are kept")->type_name("DIR");
    cli.add_option("--seed", options.seed, "Makes chance repeatable")->type_name("N");
    cli.add_flag("--verbose", options.verbose, "Print the debug log");
    cli.add_flag("--offline", options.offline, "Play as if there were no network");
    cli.add_option("--feed", options.feed, "The address of the promotion feed")->type_name("URL");
    cli.add_option("--splash", splash, "Which start-up script runs")->check(CLI::IsMember({"ward", "surgery"}));
    cli.add_option("--selection", selection, "How levels are chosen")->check(CLI::IsMember({"list", "carousel"}));
    cli.add_option("--scene", options.scene, "Go to this scene after the splash")->type_name("NAME");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Prints the help. This exception is caught here because main() would otherwise report it
        // as an error and return 1.
        cli.exit(help);
        return {};
    }

    if (size) options.size = parseSize(*size);
    options.variants = {.wardSplash = splash == "ward", .carousel = selection == "carousel"};
    // A misspelt scene is refused here, before a window opens, and not halfway through the run
    // when the splash ends.
    const engine::SceneList known = scenes::sceneList(options.variants);
    if (!options.scene.empty() && std::ranges::find(known, options.scene, &engine::SceneEntry::name) == known.end())
        throw std::runtime_error("--scene: there is no scene '" + options.scene + "'");
    return options;
}

} // namespace app
