/*
 * Turns text into sound clips and their catalog entries. A recipe file holds several sounds: it is
 * split into recipes, and a fresh Cook follows each one's lines, recording layers and mixing them,
 * then serves the mastered result. Served sounds are kept by name, so that later recipes in the
 * file can build on them. A tune skips the recipes: its whole file is performed at once, then
 * folded into a loop of the length it states.
 */
#include "Sound.h"

#include "Mastering.h"

#include <fmt/core.h>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

namespace baker {
namespace {

constexpr double kEffectLoudness = -19;
constexpr double kTuneLoudness = -24;
constexpr double kLayerPeak = -12;

struct Recipe {
    std::string name;
    std::vector<std::string> lines;
};

Words wordsOf(std::istream& text) { return {std::istream_iterator<std::string>(text), {}}; }

template <class T>
T next(std::istream& line) {
    T value{};
    if (!(line >> value)) throw std::runtime_error("a value is missing");
    return value;
}

// Keeps the space that follows the word read before.
std::string rest(std::istream& line) { return {std::istreambuf_iterator<char>(line), {}}; }

std::vector<Recipe> readRecipes(const fs::path& file) {
    std::vector<Recipe> recipes;
    std::ifstream text(file);
    // Skipping white space first drops blank lines and indentation, so lines can be told apart by
    // how they start.
    for (std::string line; std::getline(text >> std::ws, line);) {
        if (line.starts_with('#')) continue;
        if (line.starts_with("sound "))
            recipes.push_back({line.substr(6)});
        else if (recipes.empty())
            throw std::runtime_error("'" + line + "' belongs to no sound");
        else
            recipes.back().lines.push_back(line);
    }
    return recipes;
}

/// Follows one recipe, a line at a time.
class Cook {
public:
    Cook(const Studio& studio, const std::map<std::string, Samples>& earlier) : studio_(studio), earlier_(earlier) {}

    void follow(const std::string& text) {
        std::istringstream line(text);
        auto word = next<std::string>(line);
        // Works on what has been mixed so far: layers on later lines go in without these effects.
        // The peak is set first, so the effects get the same level however many layers were added.
        if (word == "finish") {
            scalePeakTo(mix_, kLayerPeak);
            mix_ = studio_.process(mix_, wordsOf(line));
        } else if (word == "level") {
            level_ = next<double>(line);
        } else if (word == "loop") {
            // The length is optional. Without one it stays 0, and serve blends the ends together
            // instead of folding.
            loops_ = true;
            line >> loopSeconds_;
        } else {
            addLayer(word, line);
        }
    }

    // Call it once, after the last line, as it alters the mix itself. A loop skips tidyEnds, whose
    // fades would leave a dip at each repeat. A recipe without layers fails here as silent.
    Samples serve() {
        if (!loops_)
            tidyEnds(mix_);
        else if (loopSeconds_ > 0)
            foldLoop(mix_, loopSeconds_);
        else
            crossfadeLoop(mix_);
        setLoudness(mix_, kEffectLoudness + level_);
        return mix_;
    }

private:
    void addLayer(std::string word, std::istream& line) {
        std::vector<double> times;
        double gain = 0;
        // Reads the options before the step itself. "at 0,0.5 gain -6 synth ..." records one
        // layer, brings its peak to -12 - 6 = -18 dB, and mixes it in at 0 and at 0.5 seconds. The
        // list of times can't contain spaces, since it is read as one word.
        for (; word == "at" || word == "gain"; word = next<std::string>(line)) {
            if (word == "gain") gain = next<double>(line);
            if (word != "at") continue;
            std::istringstream list(next<std::string>(line));
            for (std::string time; std::getline(list, time, ',');) times.push_back(std::stod(time));
        }
        Samples layer = record(word, line);
        scalePeakTo(layer, kLayerPeak + gain);
        if (times.empty()) times.push_back(0);
        for (const double time : times) mixInto(mix_, layer, time);
    }

    Samples record(const std::string& kind, std::istream& line) const {
        if (kind == "say") return studio_.speak(rest(line));
        if (kind == "synth") {
            // The word "synth" was already read to choose the step, so it is put back in front.
            Words effects = wordsOf(line);
            effects.insert(effects.begin(), kind);
            return studio_.synthesize(effects);
        }
        if (kind == "notes") {
            const int instrument = next<int>(line);
            // Counted in eighth notes. At 180, the closing rest is 180 / 60 + 1 = 4 eighths, or
            // 1.33 seconds; it always comes to more than one second.
            const int perMinute = next<int>(line);
            // The rest at the end lets the last note ring out.
            return studio_.perform(fmt::format("X:1\nM:none\nL:1/8\nQ:1/8={}\nK:C\n%%MIDI program {}\n{} z{}\n",
                                               perMinute, instrument, rest(line), perMinute / 60 + 1));
        }
        // Starts from the served sound, with its loudness already set. Sounds are baked in file
        // order, so one further down is not found.
        if (kind == "like") {
            const auto other = earlier_.find(next<std::string>(line));
            if (other == earlier_.end()) throw std::runtime_error("'like' names no earlier sound of this file");
            return studio_.process(other->second, wordsOf(line));
        }
        throw std::runtime_error("'" + kind + "' is not a step");
    }

    const Studio& studio_;
    const std::map<std::string, Samples>& earlier_;
    Samples mix_;
    double level_ = 0;
    bool loops_ = false;
    double loopSeconds_ = 0;
};

nlohmann::json save(const Job& job, const Studio& studio, const std::string& name, const Samples& samples,
                    bool isTune) {
    const fs::path file = fs::path("sound") / (name + ".wav");
    studio.writeWav(samples, job.output / file);
    return {{"name", name},
            {"file", file},
            {"seconds", static_cast<double>(samples.size()) / kSampleRate},
            {"tune", isTune}};
}

} // namespace

nlohmann::json bakeRecipes(Job& job) {
    const Studio studio(job.soundFont);
    std::map<std::string, Samples> baked;
    nlohmann::json clips = nlohmann::json::array();
    for (const Recipe& recipe : readRecipes(job.assets / job.source)) {
        try {
            Cook cook(studio, baked);
            for (const std::string& line : recipe.lines) cook.follow(line);
            baked[recipe.name] = cook.serve();
            clips.push_back(save(job, studio, job.prefix() + "/" + recipe.name, baked[recipe.name], false));
        } catch (const std::exception& error) {
            // Adds the sound's name to the message. The first failure ends the whole file.
            throw std::runtime_error(fmt::format("sound '{}': {}", recipe.name, error.what()));
        }
    }
    return {{"clips", clips}};
}

// The mark starts with %, which makes the line a comment in ABC, so the text can be performed as
// it is.
nlohmann::json bakeTune(Job& job) {
    static const std::string kLengthMark = "% seconds ";
    std::ifstream file(job.assets / job.source);
    const std::string abc = rest(file);
    const auto mark = abc.find(kLengthMark);
    if (mark == std::string::npos)
        throw std::runtime_error("it needs a line '% seconds N' that gives its exact length");

    const Studio studio(job.soundFont);
    Samples samples = studio.perform(abc);
    // Cuts the tune to its stated length, laying the ring of its last notes over the start.
    // Loudness is set afterwards, as the overlap can raise the peaks.
    foldLoop(samples, std::stod(abc.substr(mark + kLengthMark.size())));
    setLoudness(samples, kTuneLoudness);
    return {{"clips", {save(job, studio, job.prefix(), samples, true)}}};
}

} // namespace baker
