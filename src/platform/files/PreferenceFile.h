#pragma once

#include "engine/core/Math.h"
#include "engine/host/Preferences.h"

#include <filesystem>

namespace platform {

/// The preferences, kept in prefs.json in the data folder. A second copy stands in if that file is ever damaged.
class PreferenceFile {
public:
    explicit PreferenceFile(const std::filesystem::path& folder);

    engine::Preferences& preferences() { return preferences_; }

    /// Call every frame: it saves a moment after a change, so that changes made together cost one write.
    void saveSoon(engine::Seconds elapsed);
    /// Does nothing if nothing has changed.
    void save();

private:
    std::filesystem::path file_;
    engine::Preferences preferences_;
    std::uint64_t savedRevision_ = 0;
    engine::Seconds unsavedFor_{0};
    bool warned_ = false;
};

} // namespace platform
