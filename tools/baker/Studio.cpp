/*
 * Runs outside audio programs and carries sound between them and the caller as float samples.
 * Public calls hand files or effects to sox(), which has the tool write headerless samples and
 * reads them back; writeWav() only writes. File names in the scratch folder are fixed, so each
 * call overwrites what an earlier one left, and calls on one Studio must not overlap. A tool that
 * can't start or exits with a failure ends the call with an exception.
 */
#include "Studio.h"

#include <fstream>
#include <glib.h>
#include <memory>
#include <stdexcept>

namespace baker {
namespace {

using GText = std::unique_ptr<gchar, decltype(&g_free)>;

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

// Raw files have no header, so this format must stand before the name of each one, whether sox
// reads or writes it.
const Words kRaw{"-t", "f32", "-c", "1", "-r", std::to_string(kSampleRate)};

/// Runs a tool and returns what it printed.
std::string run(Words command) {
    // These pointers reach into the strings of command, so command must not change until the spawn
    // returns.
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    gchar* out = nullptr;
    gchar* err = nullptr;
    gint status = 0;
    if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &out, &err, &status,
                      nullptr))
        throw std::runtime_error(command[0] + " can't be run");
    // Both streams are joined, so callers can search warnings as well as normal output. The
    // temporaries free the buffers when the statement ends.
    std::string printed = std::string(GText(out, &g_free).get()) + GText(err, &g_free).get();
    if (status != 0) throw std::runtime_error(command[0] + " failed: " + printed);
    return printed;
}

} // namespace

Studio::Studio(fs::path soundFont) : soundFont_(std::move(soundFont)) {
    const GText folder(g_dir_make_tmp("baker-XXXXXX", nullptr), &g_free);
    if (!folder) throw std::runtime_error("no scratch folder can be made");
    folder_ = folder.get();
}

Studio::~Studio() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(folder_, ignored);
}

Samples Studio::sox(const Words& input, const Words& effects) const {
    // -R makes noise the same at every bake; the headroom keeps filters from clipping.
    run(Words{"sox", "-R"} + input + kRaw + Words{scratch("out.raw")} + effects);
    // The file size alone gives the count: one second is 176400 bytes, which makes 44100 floats.
    Samples samples(fs::file_size(scratch("out.raw")) / sizeof(float));
    std::ifstream(scratch("out.raw"), std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return samples;
}

Words Studio::stage(const Samples& samples) const {
    // The temporary stream closes at the end of this statement, so the data is on disk before a
    // tool opens the file.
    std::ofstream(scratch("in.raw"), std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()),
               static_cast<std::streamsize>(samples.size() * sizeof(float)));
    return kRaw + Words{scratch("in.raw")};
}

Samples Studio::synthesize(const Words& effects) const {
    // -n means no input file, so rate and channel count have to be given here.
    return sox({"-c", "1", "-r", std::to_string(kSampleRate), "-n"}, effects);
}

Samples Studio::speak(const std::string& text) const {
    run({"flite", "-voice", "slt", "--setf", "duration_stretch=1.15", "-t", text, "-o", scratch("voice.wav")});
    return sox({scratch("voice.wav")}, {});
}

Samples Studio::perform(const std::string& abc) const {
    std::ofstream(scratch("tune.abc")) << abc;
    const std::string report = run({"abc2midi", scratch("tune.abc"), "-o", scratch("tune.mid")});
    // A zero exit status isn't enough here: either phrase in the report also stops the bake.
    if (report.find("Error") != std::string::npos || report.find("time units") != std::string::npos)
        throw std::runtime_error(report);
    run({"fluidsynth", "-niq", "-g", "0.4", "-r", std::to_string(kSampleRate), "-O", "float", "-F", scratch("tune.wav"),
         soundFont_, scratch("tune.mid")});
    return sox({scratch("tune.wav")}, {});
}

Samples Studio::process(const Samples& samples, const Words& effects) const { return sox(stage(samples), effects); }

void Studio::writeWav(const Samples& samples, const fs::path& file) const {
    fs::create_directories(file.parent_path());
    run(Words{"sox", "-R"} + stage(samples) + Words{"-b", "16", file});
}

} // namespace baker
