#pragma once

#include "game/ward/WardTool.h"
#include "game/ward/bloodsample/TapOnHandScript.h"

namespace game {

/// Runs both blood-sample scenes: shows the patient, starts the first step, and counts the taps that bring out
/// the veins.
class GamePlay2Manager : public Script {
public:
    /// Taps that each bring the veins out a little more; the one after them completes them.
    static constexpr int kCountedTaps = 8;
    static constexpr float kVeinsPerTap = 0.1F;

    /// One for each patient.
    std::vector<Ref<Node>> CharacterObjects;
    Required<Image> vein{"vein"};
    int tapCount = 0;
    float veinAlpha = 0;
    bool tapEnable = true;
    /// The area whose presses count. It may carry a ProgressBar.
    Required<Node> Tap7Object{"Tap7Object"};
    Required<Node> TapCircleHint{"TapCircleHint"};
    Required<Node> TapHint{"TapHint"};
    Required<Node> TapParticles{"TapParticles"};
    /// The swab, armed when the veins are out.
    Required<WardTool> alcohalSnapTool{"alcohalSnapTool"};
    Required<Node> alcohalSnapHint{"alcohalSnapHint"};
    /// Points at the belt, the first tool of the arm's scene.
    Ref<Node> hint1;
    Required<TapOnHandScript> _tapOnHand{"_tapOnHand"};

    void tap7Times();

private:
    void onStart() override;
    void setVeins(float alpha) const;
    Routine hintEnable();
    Routine TapHandActive();
};

} // namespace game
