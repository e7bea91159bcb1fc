#pragma once

#include "game/Prelude.h"
#include "game/shell/hud/ProgressBar.h"

namespace game {

/// What the scenes that bring out the veins before a needle share: eight taps on the skin that each show the veins
/// a little more, and a ninth that completes them.
class VeinTaps : public Script {
public:
    /// Taps that each bring the veins out a little more; the one after them completes them.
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
    /// Hides the veins until they are tapped.
    void prepareVeins() const;
    ProgressBar* bar() const { return Tap7Object->find<ProgressBar>(); }
    /// After the completing tap has shown the veins whole and put the hints away: what the scene does next.
    virtual void veinsComplete() = 0;

private:
    void setVeins(float alpha) const;
};

} // namespace game
