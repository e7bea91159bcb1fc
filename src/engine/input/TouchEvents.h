#pragma once

#include "engine/script/Signal.h"

namespace engine {

/// What a node on a canvas does when an image at or below it is touched. Each event goes to the nearest of these
/// that has a call for it.
class TouchEvents : public Script {
public:
    Signal pressed;
    Signal released;
    /// Released over the same node, without having been dragged.
    Signal tapped;
    Signal dragBegan;
    /// In every frame of a drag in which the finger has moved.
    Signal dragged;
    Signal dragEnded;
};

/// For a script among sprites that wants the presses on its node's collider.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void onPress() {}
    /// In every frame until the release, moved or not.
    virtual void onDrag() {}
    virtual void onRelease() {}
    /// Just before a release over the collider.
    virtual void onTap() {}
};

} // namespace engine
