#pragma once

#include "game/Prelude.h"

namespace game::Kelvora {

/// A hand that presses and slides sideways while a circle under it grows and fades, once a second, for as long as
/// its node is shown. This holds what the sprite and the canvas kinds share; each gives its own measures.
class DragHintBase : public Script {
public:
    Required<Node> hand{"hand"};
    Required<Node> circle{"circle"};
    bool isRightToLeft = true;

    void AnimStart();
    void AnimationTap();
    void ScaleCircle();
    void FadeOutCircle();

protected:
    struct Measures {
        float from;
        float toLeft;
        float toRight;
        Vec2 pressedFrom;
        Vec2 pressedTo;
        Vec2 circleTo;
    };
    virtual Measures measures() const = 0;
    /// Puts the hand back at its start, at its resting size.
    virtual void resetHand() = 0;

private:
    void onEnable() override;
    void onDisable() override;
    Routine slide();
};

/// Among sprites: the hand keeps its size on screen whatever its parents' scales.
class DragHint : public DragHintBase {
public:
    float handFrom = 0;
    float handToRight = 1;
    float handToLeft = -1;
    Vec2 globalScale{0.4F, 0.4F};

private:
    Measures measures() const override;
    void resetHand() override;
};

/// On a canvas.
class DragHintRect : public DragHintBase {
private:
    Measures measures() const override;
    void resetHand() override;
};

} // namespace game::Kelvora
