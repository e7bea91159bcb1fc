// The automatic player: starts the real game with no window, and plays it through pointer events alone.

#include "autoplay/Ear.h"
#include "autoplay/Routes.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/Progress.h"
#include "game/shell/state/StaticVariables.h"
#include "support/Launch.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <nlohmann/json.hpp>

namespace {

using namespace autoplay;

// What the command line asks for. Only `what` must be given; the other fields start with the
// values that a run has when their options are left out.
struct Request {
    std::string what;
    std::string size = "720x1280";
    Manner manner;
    bool secondVariant = false;
    bool verbose = false;
    bool offline = false;
    std::string shots;
    // Read only when a scene is played by name.
    int patient = 4;
    bool carousel = false;
    bool leaveMidway = false;
};

/// The longest that a level is played before it is left.
constexpr Seconds kLongestStay = 90s;

/// Where the seed leaves the entry, and which of the unlocked entries it plays next.
Detour detourFor(const Request& request, int entry) {
    // Seeded afresh from the request, so the same seed leaves at the same moment. The braces below
    // fix the order of the two draws: first the stay, from 0 to 90 seconds, then the next entry.
    Chance chance(request.manner.seed);
    return {.entry = entry,
            .secondVariant = request.secondVariant,
            .after = Seconds(chance.between(0, kLongestStay.count())),
            .next = chance.between(0, 1)};
}

// One scene on its own, by name, as the chosen ward patient: quick to run while a scene is being made.
void previewScene(Player& player, const Request& request) {
    openMenu(player);
    // Both are set before the load, so that the new scene finds them when it starts. The flag is
    // true for the first variant, hence the negation.
    StaticVariables::CharacterSelect = request.patient;
    StaticVariables::sceneTypeBool = !request.secondVariant;
    world().scenes.load(request.what);
    // Nothing is touched until the menu has given way to the scene asked for.
    player.navigate({{"menu", watch(), sceneEnds()}});
    try {
        player.playScene();
    } catch (const SceneError& error) {
        // Only the wording of the message tells a missing scene from other scene errors, so it
        // must match the text that is thrown. A missing scene ends the preview quietly; the rest
        // go on to fail the run.
        if (std::string(error.what()).find("there is no scene") == std::string::npos) throw;
    }
}

// The three fixed words are tried first, then anything that doesn't begin with a digit is taken
// for a scene's name, and what is left is read as an entry's number: "Throat" is previewed, "7"
// plays entry 7.
void follow(const Request& request, Player& player) {
    if (request.what == "all") return playAll(player);
    if (request.what == "hub") return playHub(player);
    if (request.what == "shell") return tourShell(player);
    if (!std::isdigit(request.what.at(0))) return previewScene(player, request);

    const int entry = std::stoi(request.what);
    // Entries count from 1 and the table from 0, so this check must come before the lookup.
    if (entry < 1 || entry > kLevelCount) throw std::runtime_error("there is no such entry");
    // The carousel unlocks its cards in the patients' own order.
    const int patient = kLevelTable.at(entry - 1);
    // In the list, unlocking up to the entry is enough. In the carousel, a patient below
    // kFirstSurgeryValue needs the larger of the two numbers: entry 2 with patient 5 unlocks 5,
    // and entry 5 with patient 2 also unlocks 5.
    preferences().setInt(game::MyConstants::UnlockedCharacters,
                         request.carousel && patient < kFirstSurgeryValue ? std::max(entry, patient) : entry);
    if (request.leaveMidway) return leaveMidway(player, detourFor(request, entry));
    playEntry(player, entry, request.secondVariant);
}

// Returns false when the play itself fails, after reporting it; what is thrown while the game is
// being set up goes on to main.
bool run(const Request& request) {
    const auto began = std::chrono::steady_clock::now();
    const Vec2 size = app::parseSize(request.size);
    // The order of these locals matters, as they are destroyed in reverse: the player goes before
    // the game that it plays and the album that it points to, and the game before the outside
    // world that hosts it.
    std::optional<Album> album;
    if (!request.shots.empty()) album.emplace(request.shots, size);
    support::Outside outside;
    outside.device.online = !request.offline;
    app::Game game(outside.host(),
                   {.size = size, .seed = request.manner.seed, .variants = {.carousel = request.carousel}});
    Player player(game, request.manner, album ? &*album : nullptr);
    player.afterFrame = [&outside] { outside.ads.settle(); };
    Ear ear;
    player.onFrame = [&] { ear.listen(world().audio, world().clock.realTime()); };

    bool finished = false;
    try {
        follow(request, player);
        // Reaching the end is not enough: errors in the log, or pictures loaded late while an
        // album is kept, still fail the run.
        if (log::errorCount() > 0) throw std::runtime_error("there are errors in the log");
        if (album && album->lateLoads() > 0)
            throw std::runtime_error("pictures were decoded in mid-scene; --verbose names them");
        finished = true;
    } catch (const std::exception& error) {
        std::cerr << fmt::format("Failed at step '{}' of {} with seed {}: {}\n", player.record().step,
                                 world().scenes.currentName(), request.manner.seed, error.what());
    }
    // Stands after the catch, so that a failed run leaves its pictures too.
    if (album) album->saveContactSheets();

    const Record& record = player.record();
    // The result goes to standard output as one line of JSON, and failures to standard error, so a
    // script can read the one without the other. The wall time also covers starting the game and
    // saving the pictures.
    std::cout << nlohmann::json{{"finished", finished},
                                {"time_ups", record.timeUps},
                                {"scenes", record.scenes},
                                {"game_seconds", world().clock.realTime()},
                                {"wall_seconds", Seconds(std::chrono::steady_clock::now() - began).count()}}
              << '\n';
    return finished;
}

} // namespace

// The exit code is 0 for a finished play, 1 for one that failed, and 2 for an exception from
// outside the play.
int main(int argc, char** argv) {
    try {
        Request request;
        CLI::App cli("Plays Sunny Hospital by itself");
        cli.add_option("what", request.what,
                       "An entry of the level list (1 to 16), all, hub, shell, or a scene by name")
            ->required();
        cli.add_option("--size", request.size, "The screen's size")->type_name("WxH");
        cli.add_option("--seed", request.manner.seed, "For the game's chance and the player's");
        cli.add_flag("--second-variant", request.secondVariant, "A ward patient's wrist and blood-group scenes");
        cli.add_flag("--child", request.manner.child, "Play slowly and a little clumsily");
        cli.add_flag("--storm", request.manner.storm, "Mash the screen before and during every step");
        cli.add_flag("--leave-midway", request.leaveMidway,
                     "Go back to the level list at a moment that the seed picks, and play another entry");
        cli.add_option("--shots", request.shots, "Save pictures of every step here")->type_name("DIR");
        cli.add_flag("--verbose", request.verbose, "Print the debug log");
        cli.add_option_function<std::string>(
               "--selection", [&](const std::string& kind) { request.carousel = kind == "carousel"; },
               "The selection screen: list or carousel")
            ->check(CLI::IsMember({"list", "carousel"}));
        cli.add_flag("--offline", request.offline, "Play with no network, and so with no ads");
        cli.add_option("--patient", request.patient, "The ward patient, 1 to 5, for a scene played by name");
        // This macro returns from main by itself, with CLI11's own exit code, when the arguments
        // are wrong or help is asked for; nothing below runs then.
        CLI11_PARSE(cli, argc, argv);
        log::setVerbose(request.verbose);
        return run(request) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "autoplay: " << error.what() << '\n';
        return 2;
    }
}
