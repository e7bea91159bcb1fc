#pragma once

#include "autoplay/Steps.h"

#include <map>

namespace autoplay {

// What must be touched and lies under a banner now, by name. Nothing while a full-screen ad is up, which covers
// everything for a while, as it should.

/// Any part of a button that a finger could press.
std::vector<std::string> buttonsUnderBanners();
/// The place of each spot, where the finger goes: a tool or a target may be larger than the place that must be pressed.
std::vector<std::string> spotsUnderBanners(const std::vector<Spot>& spots);

/// What must be seen, though it takes no touch: the spots' nodes with any of their pictures shown under a banner.
std::vector<std::string> picturesUnderBanners(const std::vector<Spot>& seen);

/// Where a step's gesture goes: where it begins, and the target that a tool is taken to.
std::vector<Spot> spotsOf(const Gesture& gesture);

/// Keeps an eye on the buttons, on the spots of the step at hand and on what it must see, which a banner may pass over
/// for a moment as scenes change and popups fly in, but no longer.
class BannerWatch {
public:
    /// Called after every frame, which it counts by `frame`; returns the name of what has been under a banner for
    /// too long, if anything has.
    std::optional<std::string> look(std::uint64_t frame, const std::vector<Spot>& needed,
                                    const std::vector<Spot>& seen = {});

private:
    std::map<std::string, std::uint64_t> coveredSince_;
};

} // namespace autoplay
