#pragma once

#include "platform/ads/LocalFirstNetwork.h"
#include "platform/ads/LocalSecondNetwork.h"

namespace platform {

/// The two local ad networks and the stage that they share. Nothing of them leaves the machine.
struct LocalAds {
    /// How long the networks take to answer, as real ones would.
    static constexpr std::chrono::milliseconds kLatency{250};

    LocalAds(const engine::Catalog& catalog, const engine::Device& device, std::chrono::milliseconds latency = kLatency)
        : stage(catalog), first(stage, device, latency), second(stage, device, latency) {}

    /// Waits until both networks have told all that is due, which makes a game without latency repeatable.
    void settle() {
        first.settle();
        second.settle();
    }

    AdStage stage;
    LocalFirstNetwork first;
    LocalSecondNetwork second;
};

} // namespace platform
