// The speed table: the game against a floor, a bare window that draws one full-screen picture and forty sprites.
// Each measure runs in a process of its own, so that its start and its peak memory are its own.

#include "autoplay/Routes.h"
#include "game/shell/state/MyConstants.h"
#include "game/shell/state/Progress.h"
#include "platform/Window.h"
#include "platform/files/AssetFolder.h"
#include "support/Launch.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using namespace autoplay;
using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr Vec2 kScreen{720, 1280};
constexpr int kSprites = 40;
constexpr int kFloorFrames = 600;
constexpr int kRounds = 5;
/// Every so many frames of play one is drawn and timed; and always the frame of a scene change and those that follow
/// it, in which what the change put off may still be done.
constexpr int kDrawEvery = 4;
constexpr int kSettleFrames = 60;
constexpr double kFrameMs = 1000.0 / 60;

// The bars.
constexpr double kFirstPictureBar = 1.3;
constexpr double kFrameBar = 2;
constexpr double kMemoryBar = 2;
constexpr int kHeldFramesBar = 8;
constexpr double kLogicBar = 300;
/// How many of the busiest scenes are listed under the table.
constexpr std::size_t kBusiestShown = 5;
/// Growth below this is the allocator's noise, not a leak.
constexpr double kGrowthNoiseMb = 2;

double nowMs() { return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count(); }

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A figure of this process from /proc/self/status, in megabytes.
double statusMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1)) / 1024;
    return 0;
}

/// What the game holds on the heap, mapped blocks included: unlike the resident size, it leaves out what the
/// allocator keeps free and what the graphics driver holds.
double heapInUseMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024 * 1024);
}

/// So that the next peak is that of what follows.
void resetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

/// Waits until the frame has really been drawn: without it a frame's time is only that of handing it over.
void finishDrawing() {
    using Finish = void (*)();
    static const auto finish = reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

bool offscreen() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "offscreen";
}

/// Like the floor's, the game's window does not wait for the display's refresh: a frame's time is that of drawing
/// it, not of the display's pace.
platform::WindowOptions gameWindow() {
    return {.title = "bench", .size = kScreen, .offscreen = offscreen(), .waitsForRefresh = false};
}

/// A picture's size in pixels, from its header.
Vec2 pixelSize(const std::filesystem::path& file) {
    std::ifstream png(file, std::ios::binary);
    std::array<unsigned char, 24> header{};
    png.read(reinterpret_cast<char*>(header.data()), header.size());
    const auto word = [&header](std::size_t at) {
        return static_cast<float>((header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]);
    };
    return {word(16), word(20)};
}

/// Of the bakes that the game loads in a window of the bench's size: the largest picture, which is a room's
/// background, and a sprite of a tool's size.
std::pair<std::filesystem::path, std::filesystem::path> floorPictures() {
    constexpr float kSpriteArea = 200 * 200;
    const float screenScale = View{.screenSize = kScreen}.pixelsPerUnit();
    std::filesystem::path background;
    std::filesystem::path sprite;
    float backgroundArea = 0;
    float spriteMiss = INFINITY;
    for (const auto& picture : support::catalog().pictures.startingWith("")) {
        const std::filesystem::path file = picture->fileFor(screenScale);
        const Vec2 size = pixelSize(file);
        if (size.x * size.y > backgroundArea) background = file, backgroundArea = size.x * size.y;
        if (std::abs(size.x * size.y - kSpriteArea) < spriteMiss)
            sprite = file, spriteMiss = std::abs(size.x * size.y - kSpriteArea);
    }
    if (background.empty()) throw std::runtime_error("there is no baked art");
    return {background, sprite};
}

// ---- The measures, each in its own process.

Json measureFloor() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(kScreen.x), static_cast<int>(kScreen.y), 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    const auto [backgroundFile, spriteFile] = floorPictures();
    const auto texture = [renderer](const std::filesystem::path& file) {
        SDL_Surface* surface = IMG_Load(file.c_str());
        SDL_Texture* made = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (!made) throw std::runtime_error(fmt::format("{} can't be shown: {}", file.string(), SDL_GetError()));
        return made;
    };
    SDL_Texture* background = texture(backgroundFile);
    SDL_Texture* sprite = texture(spriteFile);
    const auto drawFrame = [&](int frame) {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < kSprites; ++i) {
            const SDL_Rect place{(i * 97 + frame * 3) % 620, (i * 151 + frame * 2) % 1180, 100, 100};
            SDL_RenderCopyEx(renderer, sprite, nullptr, &place, (i + frame) % 360, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
        finishDrawing();
    };
    drawFrame(0);
    const double firstPicture = nowMs();
    const auto start = Clock::now();
    for (int frame = 1; frame <= kFloorFrames; ++frame) drawFrame(frame);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return {{"first_picture", firstPicture},
            {"renderer", info.name},
            {"frame_ms", msSince(start) / kFloorFrames},
            {"peak_mb", statusMb("VmHWM")}};
}

/// As the game starts: the window, the game with its splash, and what draws in the window, while the splash's
/// pictures are decoded.
Json measureStart() {
    platform::Window window(gameWindow(), platform::assetFolder());
    support::Outside outside;
    app::Game game(outside.host(), {.size = kScreen, .seed = 1});
    window.startDrawing(outside.host().catalog.pictures.inUse());
    // Whatever this frame shows is loaded for it; what is still on its way is not shown yet.
    game.step();
    game.draw(window.renderer());
    window.present();
    finishDrawing();
    return {{"first_picture", nowMs()}};
}

/// A silent mixer that counts the effects that are started without having been loaded with their scene.
struct Listener : support::Outside {
    std::set<const ClipInfo*> prepared;
    int lateSounds = 0;

    void prepare(std::span<const ClipInfo* const> clips) override { prepared = {clips.begin(), clips.end()}; }
    void start(VoiceId voice, const ClipInfo& clip, bool loop, float volume) override {
        // The one tune is streamed, as it plays.
        if (!clip.isTune && !prepared.contains(&clip)) ++lateSounds;
        Outside::start(voice, clip, loop, volume);
    }
};

/// Plays one entry, or all of them, from a fresh install. Returns false if its scenes are missing.
bool play(Player& player, int entry) {
    try {
        if (entry == 0) {
            playAll(player);
        } else {
            preferences().setInt(game::MyConstants::UnlockedCharacters, entry);
            playEntry(player, entry, false);
        }
        return true;
    } catch (const SceneError& error) {
        if (std::string(error.what()).find("there is no scene") == std::string::npos) throw;
        return false;
    }
}

/// The entries to play: all sixteen in a row when the game has them all, else each that it has.
std::vector<int> entriesToPlay(Json& result) {
    std::vector<int> entries;
    Json missing = Json::array();
    for (int entry = 1; entry <= kLevelCount; ++entry) {
        support::Outside outside;
        app::Game game(outside.host(), {.size = kScreen, .seed = 1});
        Player player(game, {}, nullptr);
        if (play(player, entry))
            entries.push_back(entry);
        else
            missing.push_back(entry);
    }
    result["missing"] = missing;
    if (missing.empty()) return {0};
    return entries;
}

/// The sampled frames of a scene: their time and what they drew, added up.
struct SceneFrames {
    double ms = 0;
    int count = 0;
    platform::FrameCount drawn;

    void add(double frameMs, const platform::FrameCount& frame) {
        ms += frameMs;
        ++count;
        drawn.quads += frame.quads;
        drawn.blendedPixels += frame.blendedPixels;
        drawn.solidPixels += frame.solidPixels;
    }
    double meanMs() const { return count > 0 ? ms / count : 0; }
};

// One pass over every entry that fills all the rows of the table at once, so that they come from the same run.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Json measurePlay(const std::vector<int>& only, int rounds) {
    Json result;
    const std::vector<int> entries = only.empty() ? entriesToPlay(result) : only;
    if (!only.empty()) result["missing"] = Json::array();
    platform::Window window(gameWindow(), platform::assetFolder());
    std::map<std::string, SceneFrames> frameTimes;
    double peakMb = 0;
    int peakEntry = 0;
    double longestHold = 0;
    std::string longestHoldScene;
    int lateSounds = 0;
    Json roundsMb = Json::array();
    Json heapMb = Json::array();

    for (int round = 0; round < rounds; ++round) {
        for (const int entry : entries) {
            Listener listener;
            app::Game game(listener.host(), {.size = kScreen, .seed = static_cast<std::uint32_t>(round + 1)});
            Player player(game, {}, nullptr);
            // The splash, which the game loads as it starts, is a change of scene like any other for the window.
            int loads = 0;
            int frame = 0;
            int settling = 0;
            auto stepBegan = Clock::now();
            player.onFrame = [&] {
                const bool changed = std::exchange(loads, world().scenes.loadCount()) != loads;
                const bool sampled = ++frame % kDrawEvery == 0 && !changed;
                settling = changed ? kSettleFrames : std::max(settling - 1, 0);
                if (settling > 0 || sampled) {
                    const auto drawBegan = Clock::now();
                    game.draw(window.renderer());
                    window.present();
                    finishDrawing();
                    if (sampled) frameTimes[world().scenes.currentName()].add(msSince(drawBegan), window.frameCount());
                    if (const double held = msSince(stepBegan); settling > 0 && held > longestHold)
                        longestHold = held, longestHoldScene = world().scenes.currentName();
                }
                stepBegan = Clock::now();
            };
            resetPeakMemory();
            play(player, entry);
            lateSounds += listener.lateSounds;
            if (const double peak = statusMb("VmHWM"); peak > peakMb) peakMb = peak, peakEntry = entry;
        }
        roundsMb.push_back(statusMb("VmRSS"));
        heapMb.push_back(heapInUseMb());
    }

    std::vector<std::pair<std::string, SceneFrames>> scenes(frameTimes.begin(), frameTimes.end());
    std::ranges::sort(scenes, std::greater{}, [](const auto& scene) { return scene.second.meanMs(); });
    Json busiest = Json::array();
    for (std::size_t i = 0; i < std::min(scenes.size(), kBusiestShown); ++i) {
        const auto& [name, frames] = scenes[i];
        busiest.push_back({{"scene", name},
                           {"frame_ms", frames.meanMs()},
                           {"quads", frames.drawn.quads / frames.count},
                           {"blended_mp", frames.drawn.blendedPixels / frames.count / 1e6},
                           {"solid_mp", frames.drawn.solidPixels / frames.count / 1e6}});
    }
    result["entries"] = entries;
    result["busiest"] = busiest;
    result["busiest_scene"] = scenes.empty() ? "" : scenes.front().first;
    result["frame_ms"] = scenes.empty() ? 0 : scenes.front().second.meanMs();
    result["peak_mb"] = peakMb;
    result["peak_entry"] = peakEntry;
    result["rounds_mb"] = roundsMb;
    result["heap_mb"] = heapMb;
    result["held_ms"] = longestHold;
    result["held_scene"] = longestHoldScene;
    result["late_pictures"] = window.lateLoads();
    result["late_sounds"] = lateSounds;
    return result;
}

Json measureLogic() {
    double gameSeconds = 0;
    double wallSeconds = 0;
    Json ignored;
    for (const int entry : entriesToPlay(ignored)) {
        support::Outside outside;
        app::Game game(outside.host(), {.size = kScreen, .seed = 1});
        Player player(game, {}, nullptr);
        const auto began = Clock::now();
        play(player, entry);
        wallSeconds += msSince(began) / 1000;
        gameSeconds += world().clock.realTime();
    }
    return {{"speed", gameSeconds / wallSeconds}, {"game_seconds", gameSeconds}};
}

// ---- The table.

Json runPart(const std::string& part) {
    const double began = nowMs();
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --part " + part;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("can't start " + command);
    std::string output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) output = buffer.data();
    if (pclose(pipe) != 0) throw std::runtime_error("the measure '" + part + "' failed");
    Json result = Json::parse(output);
    result["began"] = began;
    return result;
}

std::string verdict(bool met) { return met ? "yes" : "NO"; }

void printTable() {
    const Json floor = runPart("floor");
    const Json start = runPart("start");
    const Json played = runPart("play");
    const Json logic = runPart("logic");

    const double floorStart = floor["first_picture"].get<double>() - floor["began"].get<double>();
    const double gameStart = start["first_picture"].get<double>() - start["began"].get<double>();
    const double floorFrame = floor["frame_ms"];
    const double gameFrame = played["frame_ms"];
    const double floorPeak = floor["peak_mb"];
    const double gamePeak = played["peak_mb"];
    const std::vector<double> rounds = played["rounds_mb"];
    const double growth = rounds.back() - rounds.front();
    const std::vector<double> heap = played["heap_mb"];
    const double heapGrowth = heap.back() - heap.front();
    const int held = static_cast<int>(std::ceil(played["held_ms"].get<double>() / kFrameMs));
    const int latePictures = played["late_pictures"];
    const int lateSounds = played["late_sounds"];
    const double speed = logic["speed"];

    const auto row = [](const std::string& what, const std::string& floorValue, const std::string& gameValue,
                        const std::string& bar, bool met) {
        std::cout << fmt::format("| {:<56} | {:>9} | {:>11} | {:<24} | {:<3} |\n", what, floorValue, gameValue, bar,
                                 verdict(met));
    };
    std::cout << fmt::format("| {:<56} | {:>9} | {:>11} | {:<24} | {:<3} |\n", "measure", "floor", "game", "bar",
                             "met");
    std::cout << "|" << std::string(58, '-') << "|" << std::string(11, '-') << "|" << std::string(13, '-') << "|"
              << std::string(26, '-') << "|-----|\n";
    row("time to the first picture (ms)", fmt::format("{:.0f}", floorStart), fmt::format("{:.0f}", gameStart),
        "1.3 x floor", gameStart <= kFirstPictureBar * floorStart);
    row(fmt::format("drawn frame of the busiest scene, {} (ms)", played["busiest_scene"].get<std::string>()),
        fmt::format("{:.2f}", floorFrame), fmt::format("{:.2f}", gameFrame), "2 x floor",
        gameFrame <= kFrameBar * floorFrame);
    row(fmt::format("peak memory in a level, entry {} (MB)", played["peak_entry"].get<int>()),
        fmt::format("{:.0f}", floorPeak), fmt::format("{:.0f}", gamePeak), "2 x floor",
        gamePeak <= kMemoryBar * floorPeak);
    row(fmt::format("memory growth over {} rounds (MB)", kRounds), "", fmt::format("{:+.1f}", growth), "none",
        growth < kGrowthNoiseMb);
    row(fmt::format("heap growth over {} rounds (MB)", kRounds), "", fmt::format("{:+.1f}", heapGrowth), "none",
        heapGrowth < kGrowthNoiseMb);
    row(fmt::format("longest scene change, {} (frames)", played["held_scene"].get<std::string>()), "",
        std::to_string(held), "8 at 60 Hz", held <= kHeldFramesBar);
    row("pictures, sounds decoded in mid-step", "", fmt::format("{}, {}", latePictures, lateSounds), "none",
        latePictures == 0 && lateSounds == 0);
    row("game logic without drawing (x real time)", "", fmt::format("{:.0f}", speed), "300", speed >= kLogicBar);

    const Json& missing = played["missing"];
    if (missing.empty()) {
        std::cout << "Played: autoplay all, " << kRounds << " rounds.\n";
    } else {
        std::cout << fmt::format("Played: entries {} only, {} rounds; entries {} have no scenes yet.\n",
                                 played["entries"].dump(), kRounds, missing.dump());
    }
    std::cout << fmt::format("Memory after each round (MB): {}. Drawn with SDL's {} renderer, {}x{}.\n",
                             played["rounds_mb"].dump(), floor["renderer"].get<std::string>(), kScreen.x, kScreen.y);
    // The resident size also counts what the allocator keeps free and what the graphics driver holds, which come and
    // go from round to round; the heap in use is the game's own.
    std::cout << fmt::format("Heap in use after each round (MB): {}.\n", played["heap_mb"].dump());
    std::cout << fmt::format("The busiest scenes, against the floor's {:.2f} ms a frame:\n", floorFrame);
    for (const Json& scene : played["busiest"])
        std::cout << fmt::format("  {:<18} {:5.2f} ms, {} quads, {:.2f} M pixels blended and {:.2f} M opaque\n",
                                 scene["scene"].get<std::string>(), scene["frame_ms"].get<double>(),
                                 scene["quads"].get<int>(), scene["blended_mp"].get<double>(),
                                 scene["solid_mp"].get<double>());
}

} // namespace

// `bench --part play [ROUNDS [ENTRY...]]` plays only those, to look into one scene; the table plays them all.
int main(int argc, char** argv) {
    try {
        if (argc >= 3 && std::string_view(argv[1]) == "--part") {
            const std::string_view part = argv[2];
            const int rounds = argc > 3 ? std::stoi(argv[3]) : kRounds;
            std::vector<int> entries;
            for (int i = 4; i < argc; ++i) entries.push_back(std::stoi(argv[i]));
            const Json result = part == "floor"   ? measureFloor()
                                : part == "start" ? measureStart()
                                : part == "play"  ? measurePlay(entries, rounds)
                                                  : measureLogic();
            std::cout << result.dump() << '\n';
            return 0;
        }
        printTable();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
