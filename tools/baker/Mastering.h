#pragma once

#include "Studio.h"

namespace baker {

std::size_t sampleAt(double seconds);

void scalePeakTo(Samples& samples, double decibels);
void mixInto(Samples& mix, const Samples& layer, double atSeconds);
/// Cuts the silence off the end, and softens both ends so that they don't click.
void tidyEnds(Samples& samples);
/// Blends the end into the beginning, so that it repeats without a seam.
void crossfadeLoop(Samples& samples);
/// Lays what rings on after `seconds` over the beginning, as it would sound the second time round.
void foldLoop(Samples& samples, double seconds);
/// Brings the loudest moment to `decibels`, as far as the peaks allow.
void setLoudness(Samples& samples, double decibels);

} // namespace baker
