#pragma once

#include "engine/widgets/SlidingPanel.h"
#include "game/Prelude.h"

namespace game {

/// Shows how far a tap or rub step of the ward has come, easing towards the value that it was last given.
class ProgressBar : public Script {
public:
    Required<Image> progressBarFill{"progressBarFill"};
    /// Shows progress by the image's height instead of its fill.
    bool useScale = true;

    void UpdateBarFill(float newValue);

private:
    void onFrame() override;

    float fillValue = 0;
};

namespace Kelvora {

/// The step bar of an operation: it opens at a step's first hit, fills with each, and closes at its end.
class ProgressBar : public Script {
public:
    /// Empty in a scene without a bar.
    static inline Ref<ProgressBar> instance;

    Required<SlidingPanel> Bar{"Bar"};
    Required<Image> fillBar{"fillBar"};
    Ease anim = Ease::OutQuad;
    float prevAmount = 0;

    void BarArrive();
    /// `amount` is this hit's share of the whole bar.
    void FillingBar(float amount);
    void BarBack() { start(&ProgressBar::barFillAndBack); }
    Routine barFillAndBack();

private:
    void onCreate() override;
};

} // namespace Kelvora
} // namespace game
