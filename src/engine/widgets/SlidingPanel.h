#pragma once

#include "engine/script/Script.h"

namespace engine {

/// Opens and closes its node by moving and scaling it between two poses. It starts closed.
class SlidingPanel : public Script {
public:
    struct Pose {
        Vec2 position{0, 0};
        float scale = 1;
    };

    SlidingPanel(Pose closedPose, Pose openPose) : closed(closedPose), open(openPose) {}

    Pose closed;
    Pose open;
    Seconds time = 0.4s;

    /// True from the moment that it starts to open until it starts to close.
    bool isOpen() const { return isOpen_; }
    void toggle();

private:
    void onCreate() override;

    bool isOpen_ = false;
};

} // namespace engine
