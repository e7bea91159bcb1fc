#pragma once

#include "game/ward/VeinTaps.h"
#include "game/ward/bloodsample/TapOnHandScript.h"

namespace game {

/// Runs the injection: shows the patient, and arms the syringe at once, or once the veins of a clenched fist have
/// been tapped out.
class GamePlay4Manager : public VeinTaps {
public:
    /// One for each patient.
    std::vector<Ref<Node>> CharacterObjects;
    Required<Node> cottonParticles{"cottonParticles"};
    Required<WardTool> injectionTool{"injectionTool"};
    Required<Node> injectionHint{"injectionHint"};
    Required<TapOnHandScript> _tapOnHand{"_tapOnHand"};

private:
    void onStart() override;
    void veinsComplete() override;
    void armSyringe();
    Routine TapHandActive();
};

} // namespace game
