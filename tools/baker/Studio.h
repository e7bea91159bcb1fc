#pragma once

#include "Job.h"

namespace baker {

inline constexpr int kSampleRate = 44100;

/// Mono, at kSampleRate.
using Samples = std::vector<float>;
using Words = std::vector<std::string>;

/// Drives the outside sound tools, through a scratch folder of its own.
class Studio {
public:
    explicit Studio(fs::path soundFont);
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// `effects` is a sox effects chain that starts with `synth`.
    Samples synthesize(const Words& effects) const;
    Samples speak(const std::string& text) const;
    Samples perform(const std::string& abc) const;
    Samples process(const Samples& samples, const Words& effects) const;
    void writeWav(const Samples& samples, const fs::path& file) const;

private:
    Samples sox(const Words& input, const Words& effects) const;
    Words stage(const Samples& samples) const;
    std::string scratch(const char* name) const { return folder_ / name; }

    fs::path soundFont_;
    fs::path folder_;
};

} // namespace baker
