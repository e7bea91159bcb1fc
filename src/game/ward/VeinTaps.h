#pragma once

#include "game/Prelude.h"

namespace game {

/// Counts the taps on the patient's fist that bring out the veins: each of the first eight shows them a little
/// more, and the ninth completes them. What completing them leads to is the scene's own.
class VeinTaps : public Script {
public:
    static constexpr int kCountedTaps = 8;
    static constexpr float kVeinsPerTap = 0.1F;

    Required<Image> vein{"vein"};
    int tapCount = 0;
    float veinAlpha = 0;
    bool tapEnable = true;
    /// The area whose presses count. It may carry a ProgressBar.
    Required<Node> Tap7Object{"Tap7Object"};
    Required<Node> TapCircleHint{"TapCircleHint"};
    Required<Node> TapHint{"TapHint"};

    void tap7Times();

protected:
    /// Hidden veins, ready to be tapped out.
    void hideVeins() const;
    /// The completing tap: the count is over, and the veins and the bar are full.
    virtual void veinsComplete() = 0;

private:
    void setVeins(float alpha) const;
};

} // namespace game
