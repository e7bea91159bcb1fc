#pragma once

namespace engine {

/// What the game asks of the machine itself. This base class is a machine without a network.
class Device {
public:
    virtual ~Device() = default;
    /// Whether a network can be reached, over the air or a local one.
    virtual bool isOnline() const { return false; }
    virtual void keepScreenOn() {}
};

} // namespace engine
