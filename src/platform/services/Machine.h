#pragma once

#include "engine/host/Device.h"

namespace platform {

/// This machine: online when one of its network interfaces other than loopback is up with an address.
class Machine final : public engine::Device {
public:
    /// Offline, it reports no network whatever the interfaces say.
    explicit Machine(bool offline) : offline_(offline) {}

    bool isOnline() const override;
    void keepScreenOn() override;

private:
    bool offline_;
};

/// Whether an interface other than loopback is up with an address.
bool hasNetworkInterface();

} // namespace platform
