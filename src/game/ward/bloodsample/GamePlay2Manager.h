#pragma once

#include "game/ward/VeinTaps.h"
#include "game/ward/bloodsample/TapOnHandScript.h"

namespace game {

/// Runs both blood-sample scenes: shows the patient, starts the first step, and counts the taps that bring out
/// the veins.
class GamePlay2Manager : public VeinTaps {
public:
    /// One for each patient.
    std::vector<Ref<Node>> CharacterObjects;
    Required<Node> TapParticles{"TapParticles"};
    /// The swab, armed when the veins are out.
    Required<WardTool> alcohalSnapTool{"alcohalSnapTool"};
    Required<Node> alcohalSnapHint{"alcohalSnapHint"};
    /// Points at the belt, the first tool of the arm's scene. The wrist's scene has none.
    Ref<Node> hint1;
    /// The wrist's scene, which has no belt: the hand is armed from the start.
    bool wristGamePlay = false;
    /// A quick player takes the belt before its hint is due, and nothing would hide a hint shown after that.
    void cancelPendingHint() { stop(&GamePlay2Manager::hintEnable); }
    Required<TapOnHandScript> _tapOnHand{"_tapOnHand"};

private:
    void onStart() override;
    void veinsComplete() override;
    Routine hintEnable();
    Routine TapHandActive();
};

} // namespace game
