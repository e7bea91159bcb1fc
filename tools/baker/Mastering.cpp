/*
 * Brings samples to their final length and loudness, changing them in place. Layers are scaled by
 * peak and mixed; the finished mix then has its ends tidied or is made into a loop. Loudness comes
 * last, since trimming, folding and blending can all change the peaks it is measured against.
 */
#include "Mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace baker {
namespace {

/// Leaves room for a voice, a chime and a tool over the music.
constexpr double kHighestPeak = -11;
constexpr double kLoudnessWindow = 0.15;
constexpr double kEdgeTime = 0.004;
constexpr double kSeamTime = 0.1;
constexpr double kSilence = -54;

float gainOf(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

// Throws on silent or empty samples, so that callers can divide by the result.
float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < 1e-5F) throw std::runtime_error("it is silent");
    return peak;
}

void amplify(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

} // namespace

std::size_t sampleAt(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

void scalePeakTo(Samples& samples, double decibels) { amplify(samples, gainOf(decibels) / peakOf(samples)); }

void mixInto(Samples& mix, const Samples& layer, double atSeconds) {
    const std::size_t start = sampleAt(atSeconds);
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[start + i] += layer[i];
}

void tidyEnds(Samples& samples) {
    // About 0.002 of the peak. The peak itself lies above it, which stops the loop below before
    // the samples run out.
    const float floor = peakOf(samples) * gainOf(kSilence);
    while (std::abs(samples.back()) < floor) samples.pop_back();
    const std::size_t edge = std::min(sampleAt(kEdgeTime), samples.size() / 2);
    for (std::size_t i = 0; i < edge; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(edge);
        samples[i] *= gain;
        samples[samples.size() - 1 - i] *= gain;
    }
}

void crossfadeLoop(Samples& samples) {
    const std::size_t seam = std::min(sampleAt(kSeamTime), samples.size() / 2);
    const std::size_t length = samples.size() - seam;
    // The last sample kept used to run on into samples[length], which now comes first; from there
    // the blend moves over to the true beginning.
    for (std::size_t i = 0; i < seam; ++i)
        samples[i] = std::lerp(samples[length + i], samples[i], static_cast<float>(i) / static_cast<float>(seam));
    samples.resize(length);
}

void foldLoop(Samples& samples, double seconds) {
    const std::size_t length = sampleAt(seconds);
    // With a length of 100, sample 250 lands on 50. Shorter input is padded with silence by the
    // resize.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void setLoudness(Samples& samples, double decibels) {
    const std::size_t window = sampleAt(kLoudnessWindow);
    double energy = 0;
    double most = 0;
    // A sliding sum of squares: each step adds the newest sample and drops the one that has just
    // left the window.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, energy);
    }
    const float ceiling = gainOf(kHighestPeak) / peakOf(samples);
    amplify(samples,
            std::min(ceiling, gainOf(decibels) / static_cast<float>(std::sqrt(most / static_cast<double>(window)))));
}

} // namespace baker
