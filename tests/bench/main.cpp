// The speed table: the game against a floor, a bare window that draws one full-screen picture and forty sprites.
// Each measure runs in a process of its own, so that its start and its peak memory are its own.

#include "app/Options.h"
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
#include <future>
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
/// A phone's screen, measured too.
constexpr Vec2 kPhoneScreen{1080, 1920};
constexpr int kSprites = 40;
constexpr int kFloorFrames = 600;
constexpr int kRounds = 5;
/// Every so many frames of play one is drawn and timed; and always the frame of a scene change and those that follow
/// it, in which what the change put off may still be done.
constexpr int kDrawEvery = 4;
constexpr int kSettleFrames = 60;
constexpr double kFrameMs = 1000.0 / 60;

// The bars.
constexpr double kFirstPictureBar = 1.1;
constexpr double kFrameBar = 1.5;
constexpr double kMemoryBar = 1.4;
constexpr int kHeldFramesBar = 4;
constexpr double kLogicBar = 300;
/// How much slower the game's logic may be with the ads up than without a network.
constexpr double kAdsBar = 2;
constexpr double kMb = 1024 * 1024;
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
platform::WindowOptions gameWindow(Vec2 screen) {
    return {.title = "bench", .size = screen, .offscreen = offscreen(), .waitsForRefresh = false};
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
std::pair<std::filesystem::path, std::filesystem::path> floorPictures(Vec2 screen) {
    constexpr float kSpriteArea = 200 * 200;
    const float screenScale = View{.screenSize = screen}.pixelsPerUnit();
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

Json measureFloor(Vec2 screen) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(screen.x), static_cast<int>(screen.y), 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) throw std::runtime_error(SDL_GetError());
    const auto [backgroundFile, spriteFile] = floorPictures(screen);
    // The sprites are as large on the screen at every size.
    const int spriteSide = static_cast<int>(100 * View{.screenSize = screen}.pixelsPerUnit());
    const int acrossX = static_cast<int>(screen.x) - spriteSide;
    const int acrossY = static_cast<int>(screen.y) - spriteSide;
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
            const SDL_Rect place{(i * 97 + frame * 3) % acrossX, (i * 151 + frame * 2) % acrossY, spriteSide,
                                 spriteSide};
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
            {"peak_mb", statusMb("VmHWM")},
            {"heap_mb", heapInUseMb()}};
}

/// As the game starts: the window, the game with its splash, and what draws in the window, while the splash's
/// pictures are decoded.
Json measureStart(Vec2 screen) {
    // As the game does, the catalog is read while the window opens.
    std::future<const Catalog*> reading = std::async(std::launch::async, [] { return &support::catalog(); });
    platform::Window window(gameWindow(screen), platform::assetFolder());
    reading.get();
    support::Outside outside;
    app::Game game(outside.host(), {.size = screen, .seed = 1});
    window.startDrawing(outside.host().catalog.pictures.inUse());
    // Whatever this frame shows is loaded for it; what is still on its way is not shown yet.
    game.step();
    game.draw(window.renderer());
    window.present();
    finishDrawing();
    return {{"first_picture", nowMs()}, {"peak_mb", statusMb("VmHWM")}, {"heap_mb", heapInUseMb()}};
}

/// A silent mixer that counts the effects that are started without having been loaded with their scene, and weighs
/// what a scene loads: the effects, which a mixer holds decoded as they are in their files.
struct Listener : support::Outside {
    std::set<const ClipInfo*> prepared;
    int lateSounds = 0;
    double mostSoundBytes = 0;

    void prepare(std::span<const ClipInfo* const> clips) override {
        prepared = {clips.begin(), clips.end()};
        double bytes = 0;
        for (const ClipInfo* clip : clips)
            if (!clip->isTune) bytes += static_cast<double>(std::filesystem::file_size(clip->file));
        mostSoundBytes = std::max(mostSoundBytes, bytes);
    }
    void start(VoiceId voice, const ClipInfo& clip, bool loop, float volume) override {
        // The one tune is streamed, as it plays.
        if (!clip.isTune && !prepared.contains(&clip)) ++lateSounds;
        Outside::start(voice, clip, loop, volume);
    }
};

/// Stands for the hub's patients among the entries of a one-part run.
constexpr int kHubEntry = -1;

/// Plays one entry, all of them, or the hub's patients, from a fresh install. Returns false if its scenes are missing.
bool play(Player& player, int entry) {
    try {
        if (entry == 0) {
            playAll(player);
        } else if (entry == kHubEntry) {
            playHub(player);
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
        drawn.switches += frame.switches;
        drawn.blendedPixels += frame.blendedPixels;
        drawn.solidPixels += frame.solidPixels;
    }
    double meanMs() const { return count > 0 ? ms / count : 0; }
};

/// Where the heap stood at its highest among the drawn frames, and what held it.
struct HeapPeak {
    double heap = 0;
    platform::PictureMemory pictures;
    int entry = 0;
    std::string scene;

    Json json() const {
        return {{"heap_mb", heap},
                {"textures_mb", pictures.textures / kMb},
                {"decoded_mb", pictures.decoded / kMb},
                {"entry", entry},
                {"scene", scene}};
    }
};

// One pass over every entry that fills all the rows of the table at once, so that they come from the same run.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
Json measurePlay(Vec2 screen, const std::vector<int>& only, int rounds) {
    Json result;
    const std::vector<int> entries = only.empty() ? entriesToPlay(result) : only;
    if (!only.empty()) result["missing"] = Json::array();
    platform::Window window(gameWindow(screen), platform::assetFolder());
    HeapPeak heapPeak;
    double mostSoundBytes = 0;
    std::map<std::string, SceneFrames> frameTimes;
    double peakMb = 0;
    int peakEntry = 0;
    /// The longest frame after a change to each scene.
    std::map<std::string, double> holds;
    int lateSounds = 0;
    Json roundsMb = Json::array();
    Json heapMb = Json::array();

    for (int round = 0; round < rounds; ++round) {
        for (const int entry : entries) {
            Listener listener;
            app::Game game(listener.host(), {.size = screen, .seed = static_cast<std::uint32_t>(round + 1)});
            Player player(game, {}, nullptr);
            // As the game starts in its window: the first game's splash is decoded while the window opens, which the
            // time to the first picture measures; after that the splash is a change of scene like any other.
            window.startDrawing(listener.host().catalog.pictures.inUse());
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
                    if (const double heap = heapInUseMb(); heap > heapPeak.heap)
                        heapPeak = {heap, window.pictureMemory(), entry, world().scenes.currentName()};
                    if (double& held = holds[world().scenes.currentName()]; settling > 0)
                        held = std::max(held, msSince(stepBegan));
                }
                stepBegan = Clock::now();
            };
            resetPeakMemory();
            play(player, entry);
            lateSounds += listener.lateSounds;
            mostSoundBytes = std::max(mostSoundBytes, listener.mostSoundBytes);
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
                           {"switches", frames.drawn.switches / frames.count},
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
    std::vector<std::pair<std::string, double>> longest(holds.begin(), holds.end());
    std::ranges::sort(longest, std::greater{}, [](const auto& hold) { return hold.second; });
    result["held_ms"] = longest.empty() ? 0 : longest.front().second;
    result["held_scene"] = longest.empty() ? "" : longest.front().first;
    Json longestHolds = Json::array();
    for (std::size_t i = 0; i < std::min(longest.size(), kBusiestShown); ++i)
        longestHolds.push_back({{"scene", longest[i].first}, {"frames", std::ceil(longest[i].second / kFrameMs)}});
    result["holds"] = longestHolds;
    result["late_pictures"] = window.lateLoads();
    result["late_sounds"] = lateSounds;
    result["heap_peak"] = heapPeak.json();
    result["sound_mb"] = mostSoundBytes / kMb;
    return result;
}

/// With the ads up, as the automatic player plays by default, or with no network.
Json measureLogic(bool online) {
    double gameSeconds = 0;
    double wallSeconds = 0;
    Json ignored;
    for (const int entry : entriesToPlay(ignored)) {
        support::Outside outside;
        outside.device.online = online;
        app::Game game(outside.host(), {.size = kScreen, .seed = 1});
        Player player(game, {}, nullptr);
        player.afterFrame = [&outside] { outside.ads.settle(); };
        const auto began = Clock::now();
        play(player, entry);
        wallSeconds += msSince(began) / 1000;
        gameSeconds += world().clock.realTime();
    }
    return {{"speed", gameSeconds / wallSeconds}, {"game_seconds", gameSeconds}};
}

// ---- The table.

std::string sizeName(Vec2 screen) { return fmt::format("{}x{}", screen.x, screen.y); }

Json runPart(const std::string& part, const std::string& arguments = "") {
    const double began = nowMs();
    const std::string command = "/proc/" + std::to_string(getpid()) + "/exe --part " + part + " " + arguments;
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

void row(const std::string& what, const std::string& floorValue, const std::string& gameValue, const std::string& bar,
         bool met) {
    std::cout << fmt::format("| {:<60} | {:>9} | {:>11} | {:<24} | {:<3} |\n", what, floorValue, gameValue, bar,
                             verdict(met));
}

/// The rows that are measured beside the floor at a screen's size: the first picture, the busiest frame and the peak
/// memory. Returns what was played.
Json rowsBesideTheFloor(Vec2 screen, int rounds) {
    const std::string size = sizeName(screen);
    const Json floor = runPart("floor", size);
    const Json start = runPart("start", size);
    Json played = runPart("play", fmt::format("{} {}", size, rounds));
    const double floorStart = floor["first_picture"].get<double>() - floor["began"].get<double>();
    const double gameStart = start["first_picture"].get<double>() - start["began"].get<double>();
    const double floorFrame = floor["frame_ms"];
    const double gameFrame = played["frame_ms"];
    const double floorPeak = floor["peak_mb"];
    const double gamePeak = played["peak_mb"];
    row(fmt::format("time to the first picture, {} (ms)", size), fmt::format("{:.0f}", floorStart),
        fmt::format("{:.0f}", gameStart), fmt::format("{} x floor", kFirstPictureBar),
        gameStart <= kFirstPictureBar * floorStart);
    row(fmt::format("drawn frame of the busiest scene, {}, {} (ms)", played["busiest_scene"].get<std::string>(), size),
        fmt::format("{:.2f}", floorFrame), fmt::format("{:.2f}", gameFrame), fmt::format("{} x floor", kFrameBar),
        gameFrame <= kFrameBar * floorFrame);
    row(fmt::format("peak memory in a level, entry {}, {} (MB)", played["peak_entry"].get<int>(), size),
        fmt::format("{:.0f}", floorPeak), fmt::format("{:.0f}", gamePeak), fmt::format("{} x floor", kMemoryBar),
        gamePeak <= kMemoryBar * floorPeak);
    played["floor"] = floor;
    played["start"] = start;
    return played;
}

/// Where the game's share of the memory goes, at the highest that its heap stood.
void printMemorySplit(const Json& played) {
    const Json& peak = played["heap_peak"];
    const double heap = peak["heap_mb"];
    const double textures = peak["textures_mb"];
    const double decoded = peak["decoded_mb"];
    std::cout << fmt::format("  heap at its highest, {} of entry {}: {:.1f} MB, of which the driver's copy of the "
                             "textures {:.1f}, decoded pictures awaiting upload {:.1f}, the rest {:.1f}; beyond the "
                             "heap the peak holds {:.1f} (code, libraries, the driver's own)\n",
                             peak["scene"].get<std::string>(), peak["entry"].get<int>(), heap, textures, decoded,
                             heap - textures - decoded, played["peak_mb"].get<double>() - heap);
    const Json& floor = played["floor"];
    const Json& start = played["start"];
    std::cout << fmt::format("  the floor: {:.1f} MB at its peak, {:.1f} of it heap; the game at its first picture: "
                             "{:.1f}, {:.1f} of it heap\n",
                             floor["peak_mb"].get<double>(), floor["heap_mb"].get<double>(),
                             start["peak_mb"].get<double>(), start["heap_mb"].get<double>());
    std::cout << fmt::format("  the most sound effects a scene loads: {:.1f} MB (not in the peaks: the bench's mixer "
                             "is silent)\n",
                             played["sound_mb"].get<double>());
}

void printBusiest(const Json& played) {
    std::cout << fmt::format("The busiest scenes at {}, against the floor's {:.2f} ms a frame:\n",
                             played["size"].get<std::string>(), played["floor"]["frame_ms"].get<double>());
    for (const Json& scene : played["busiest"])
        std::cout << fmt::format(
            "  {:<18} {:5.2f} ms, {} quads in {} batches, {:.2f} M pixels blended and {:.2f} M opaque\n",
            scene["scene"].get<std::string>(), scene["frame_ms"].get<double>(), scene["quads"].get<int>(),
            scene["switches"].get<int>(), scene["blended_mp"].get<double>(), scene["solid_mp"].get<double>());
}

void printTable() {
    std::cout << fmt::format("| {:<60} | {:>9} | {:>11} | {:<24} | {:<3} |\n", "measure", "floor", "game", "bar",
                             "met");
    std::cout << "|" << std::string(62, '-') << "|" << std::string(11, '-') << "|" << std::string(13, '-') << "|"
              << std::string(26, '-') << "|-----|\n";
    Json played = rowsBesideTheFloor(kScreen, kRounds);
    const Json logic = runPart("logic", "ads");
    const Json offline = runPart("logic", "offline");

    const std::vector<double> rounds = played["rounds_mb"];
    const double growth = rounds.back() - rounds.front();
    const std::vector<double> heap = played["heap_mb"];
    const double heapGrowth = heap.back() - heap.front();
    const int held = static_cast<int>(std::ceil(played["held_ms"].get<double>() / kFrameMs));
    const int latePictures = played["late_pictures"];
    const int lateSounds = played["late_sounds"];
    const double speed = logic["speed"];
    const double adsCost = offline["speed"].get<double>() / speed;

    row(fmt::format("memory growth over {} rounds (MB)", kRounds), "", fmt::format("{:+.1f}", growth), "none",
        growth < kGrowthNoiseMb);
    row(fmt::format("heap growth over {} rounds (MB)", kRounds), "", fmt::format("{:+.1f}", heapGrowth), "none",
        heapGrowth < kGrowthNoiseMb);
    row(fmt::format("longest scene change, {} (frames)", played["held_scene"].get<std::string>()), "",
        std::to_string(held), fmt::format("{} at 60 Hz", kHeldFramesBar), held <= kHeldFramesBar);
    row("pictures, sounds decoded in mid-step", "", fmt::format("{}, {}", latePictures, lateSounds), "none",
        latePictures == 0 && lateSounds == 0);
    row("game logic without drawing, ads up (x real time)", "", fmt::format("{:.0f}", speed),
        fmt::format("{:.0f}", kLogicBar), speed >= kLogicBar);
    row("its time against that with no network (x)", "", fmt::format("{:.2f}", adsCost), fmt::format("{}", kAdsBar),
        adsCost <= kAdsBar);
    Json phone = rowsBesideTheFloor(kPhoneScreen, 1);

    const Json& missing = played["missing"];
    if (missing.empty()) {
        std::cout << "Played: autoplay all, " << kRounds << " rounds at " << sizeName(kScreen) << ", one at "
                  << sizeName(kPhoneScreen) << ".\n";
    } else {
        std::cout << fmt::format("Played: entries {} only, {} rounds; entries {} have no scenes yet.\n",
                                 played["entries"].dump(), kRounds, missing.dump());
    }
    std::cout << fmt::format("Memory after each round (MB): {}. Drawn with SDL's {} renderer.\n",
                             played["rounds_mb"].dump(), played["floor"]["renderer"].get<std::string>());
    // The resident size also counts what the allocator keeps free and what the graphics driver holds, which come and
    // go from round to round; the heap in use is the game's own.
    std::cout << fmt::format("Heap in use after each round (MB): {}.\n", played["heap_mb"].dump());
    std::cout << fmt::format("Game logic with no network: {:.0f} x real time.\n", offline["speed"].get<double>());
    std::cout << "The longest scene changes, in frames: ";
    for (const Json& hold : played["holds"])
        std::cout << fmt::format("{} {}, ", hold["scene"].get<std::string>(), hold["frames"].get<double>());
    std::cout << "\n";
    played["size"] = sizeName(kScreen);
    phone["size"] = sizeName(kPhoneScreen);
    for (const Json* one : {&played, &phone}) {
        std::cout << fmt::format("Memory at {}:\n", (*one)["size"].get<std::string>());
        printMemorySplit(*one);
    }
    for (const Json* one : {&played, &phone}) printBusiest(*one);
}

} // namespace

// `bench --part play [WxH [ROUNDS [ENTRY...]]]` plays only those (`hub` for the hub's patients), to look into one
// scene; the table plays them all.
// The floor and the start take a size too, and the logic `ads` or `offline`.
int main(int argc, char** argv) {
    try {
        if (argc >= 3 && std::string_view(argv[1]) == "--part") {
            const std::string_view part = argv[2];
            const std::string_view option = argc > 3 ? argv[3] : "";
            const Vec2 screen = argc > 3 && part != "logic" ? app::parseSize(argv[3]) : kScreen;
            const int rounds = argc > 4 ? std::stoi(argv[4]) : kRounds;
            std::vector<int> entries;
            for (int i = 5; i < argc; ++i)
                entries.push_back(std::string_view(argv[i]) == "hub" ? kHubEntry : std::stoi(argv[i]));
            const Json result = part == "floor"   ? measureFloor(screen)
                                : part == "start" ? measureStart(screen)
                                : part == "play"  ? measurePlay(screen, entries, rounds)
                                                  : measureLogic(option != "offline");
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
