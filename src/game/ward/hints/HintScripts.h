#pragma once

#include "game/Prelude.h"

namespace game {

/// Lets a drop target name the hint that belongs to it.
struct HintObjectReference : Component {
    Required<Node> hintObject{"hintObject"};
};

/// A hand that presses and a ripple that spreads, for as long as the node is shown.
class HandHint : public Script {
public:
    Required<Node> hand{"hand"};
    Required<Node> circle{"circle"};

protected:
    /// The hand rises from `fromY` to `toY`, and presses by shrinking.
    struct Press {
        float fromY, toY, fromScale, toScale;
    };
    static constexpr Press kDefaultPress{-2, -0.5F, 0.65F, 0.5F};

    void onDisable() override { cancelCalls(); }

    Sequence press(const Press& how);
    void setShown(bool shown) const;
    void resetPictures();
    void ScaleCircle();
    void fadeCircle(Seconds delay);
};

/// Taps once a second, from the moment that it is shown. In canvas units.
class TapHintScriptRect : public HandHint {
protected:
    void onEnable() override { startTapping(); }
    void startTapping();

private:
    virtual void AnimationTap() { press({-100.7F, -32.31F, 0.4F, 0.35F}); }
    void FadeOutCircle() { fadeCircle(0s); }
};

/// The same among sprites, after staying hidden for a second.
class TapHintScript : public TapHintScriptRect {
    void onEnable() override;
    void onDisable() override;
    void Reset();
    void StartAnimation();
    void AnimationTap() override { press(kDefaultPress); }
};

/// Presses, then turns and slides to `moveValue`.
class SingleDragHintScript : public HandHint {
public:
    Vec2 moveValue{0, 0};

private:
    void onEnable() override;
    void onDisable() override;
    void Reset();
    void StartAnimation();
    void AnimationTap();
};

} // namespace game
