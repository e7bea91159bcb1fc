/*
 * Reads the preferences when the object is made and writes them back once their revision differs
 * from the one last saved. A save replaces the main file first and the ".good" copy only after
 * that has worked, so a failed write leaves the copy as it was.
 */
#include "platform/files/PreferenceFile.h"

#include "engine/core/Log.h"
#include "platform/files/SafeWrite.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// Counted from the first unsaved change and not restarted by later ones, so steady changes are
// still written about four times a second.
constexpr engine::Seconds kSaveDelay{0.25F};

fs::path backupOf(const fs::path& file) { return file.string() + ".good"; }

// Compares as double, which holds every 32-bit int exactly, so that a larger number such as
// 3000000000 is refused rather than wrapped by get<int>.
bool isInt(const nlohmann::json& value) {
    return value.is_number_integer() && value.get<double>() >= std::numeric_limits<int>::min() &&
           value.get<double>() <= std::numeric_limits<int>::max();
}

std::optional<Preferences::Values> read(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    // Missing, empty and malformed files all end here. In a good one, values that are neither ints
    // nor strings are skipped.
    if (!json.is_object()) return {};
    Preferences::Values values;
    for (const auto& [key, value] : json.items()) {
        if (isInt(value)) values[key] = value.get<int>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

std::string serialised(const Preferences::Values& values) {
    auto json = nlohmann::json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // and stop the save.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

Preferences::Values load(const fs::path& file) {
    std::error_code error;
    // No file is an ordinary first start: no warning, and the backup is not consulted.
    if (!fs::exists(file, error)) return {};
    if (auto values = read(file)) return *values;

    const fs::path aside = file.string() + ".damaged";
    engine::log::warning("{} is damaged; it is kept as {} and the last good copy is used", file.string(),
                         aside.string());
    // Copied before replaceFile overwrites the damaged contents. If the backup can't be read
    // either, the game starts with no values.
    fs::copy_file(file, aside, fs::copy_options::overwrite_existing, error);
    auto values = read(backupOf(file)).value_or(Preferences::Values{});
    replaceFile(file, serialised(values));
    return values;
}

} // namespace

// file_ is declared before preferences_, so it is ready when load reads it.
PreferenceFile::PreferenceFile(const fs::path& folder) : file_(folder / "prefs.json"), preferences_(load(file_)) {}

void PreferenceFile::saveSoon(engine::Seconds elapsed) {
    if (preferences_.revision() == savedRevision_) return;
    unsavedFor_ += elapsed;
    if (unsavedFor_ >= kSaveDelay) save();
}

void PreferenceFile::save() {
    if (preferences_.revision() == savedRevision_) return;
    // Reset before the write, so that saveSoon tries a failed one again after another full delay
    // and not on every frame.
    unsavedFor_ = {};
    const std::string text = serialised(preferences_.values());
    if (replaceFile(file_, text)) {
        savedRevision_ = preferences_.revision();
        replaceFile(backupOf(file_), text);
    } else if (!warned_) {
        warned_ = true;
        engine::log::warning("{} can't be written; progress will not be saved", file_.string());
    }
}

} // namespace platform
