#pragma once

#include "platform/ads/LocalFirstNetwork.h"
#include "platform/ads/LocalSecondNetwork.h"

namespace platform {

/// The two local ad networks and the stage that they share. Nothing of them leaves the machine.
struct LocalAds {
    /// How long the networks take to answer, as real ones would.
    static constexpr std::chrono::milliseconds kLatency{250};

    enum class Pace {
        /// A little later, as real networks would.
        Realistic,
        /// At once, but only when `settle` is called: a game that settles them after each frame hears of its ads
        /// at the same moment every time.
        Settled,
    };

    LocalAds(const engine::Catalog& catalog, const engine::Device& device, Pace pace = Pace::Realistic)
        : stage(catalog), first(stage, device, latencyOf(pace), pace == Pace::Settled),
          second(stage, device, latencyOf(pace), pace == Pace::Settled) {}

    /// Waits until both networks have told all that is due.
    void settle() {
        first.settle();
        second.settle();
    }

    AdStage stage;
    LocalFirstNetwork first;
    LocalSecondNetwork second;

private:
    static std::chrono::milliseconds latencyOf(Pace pace) {
        return pace == Pace::Settled ? std::chrono::milliseconds(0) : kLatency;
    }
};

} // namespace platform
