#pragma once

#include "engine/host/AdNetworks.h"
#include "engine/host/Device.h"
#include "platform/ads/AdStage.h"
#include "platform/ads/EventThread.h"
#include "platform/ads/Failures.h"

#include <map>

namespace platform {

/// The first ad network, on this machine: it fills every unit with our own health tips, and tells of everything
/// from a thread of its own, a little later, as a real network would.
class LocalFirstNetwork final : public engine::FirstAdNetwork {
public:
    /// Without a network it has no ads to give.
    /// A held network tells nothing until `settle`.
    LocalFirstNetwork(AdStage& stage, const engine::Device& device, std::chrono::milliseconds latency, bool held);
    ~LocalFirstNetwork() override;

    /// For tests.
    Failures failures;
    /// Waits until all that is due has been told.
    void settle() { thread_.settle(); }
    int loadsOf(const std::string& unit) const;
    engine::AdSettings settings() const;
    bool isInitialized() const;

    void configure(const engine::AdSettings& settings) override;
    void initialize(std::function<void()> done) override;
    std::shared_ptr<engine::AdUnit> create(engine::AdFormat format, const std::string& unitId,
                                           engine::AdListener listener) override;
    std::string testUnit(engine::AdFormat format) const override;

private:
    class Unit;

    AdStage& stage_;
    const engine::Device& device_;
    std::chrono::milliseconds latency_;
    mutable std::mutex mutex_;
    engine::AdSettings settings_;
    bool initialized_ = false;
    std::map<std::string, int> loads_;
    /// Last, so that it stops before the rest goes.
    EventThread thread_;
};

} // namespace platform
