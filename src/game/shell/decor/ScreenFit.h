#pragma once

#include "game/Prelude.h"

namespace game {

/// Fits its node to the screen when the scene starts, when the window changes shape, and when R is pressed.
class ScreenFit : public Script {
protected:
    /// The scale at which the node's sprite, measured along `axis`, is as long as the view is wide.
    std::optional<float> scaleToViewWidth(int axis) const;

private:
    virtual void fit() = 0;
    void onStart() override { onFrame(); }
    void onFrame() override;

    Vec2 fittedTo_{0, 0};
};

/// Makes the sprite as high as the view is wide.
class ScaleHeightToScreenHeight : public ScreenFit {
public:
    void Resize();

private:
    void fit() override { Resize(); }
};

namespace Kelvora {

/// Makes the sprite as wide as the view, keeping its shape.
class ScaleWidthToScreenWidth : public ScreenFit {
public:
    void Resize();

protected:
    bool keepsHeight_ = false;

private:
    void fit() override { Resize(); }
};

/// Stretches the sprite to the view's width.
struct ScaleWidthStrechToScreenWidth : ScaleWidthToScreenWidth {
    ScaleWidthStrechToScreenWidth() { keepsHeight_ = true; }
};

enum class MyAnchorPoint {
    LeftBottom,
    RightBottom,
    TopLeft,
    TopRight,
    CenterBottom,
    CenterTop,
    CenterLeft,
    CenterRight,
    Center
};

/// Puts its node on a corner, an edge or the centre of the view.
class MySetAnchor : public ScreenFit {
public:
    explicit MySetAnchor(MyAnchorPoint point) : _MyAnchorPoint(point) {}

    MyAnchorPoint _MyAnchorPoint;

    void SetAnchorMethod();

private:
    void fit() override { SetAnchorMethod(); }
};

} // namespace Kelvora
} // namespace game
