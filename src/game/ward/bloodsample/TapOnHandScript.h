#pragma once

#include "game/shell/state/Progress.h"
#include "game/ward/WardTool.h"

#include <array>

namespace game {

/// The patient's hand: a pulsing marker asks for a tap, which clenches the hand into a fist so that the veins can
/// be found; after the needle is out, another tap opens it and brings in the cotton.
class TapOnHandScript : public Script {
public:
    static constexpr int kPatients = kWardPatients;
    /// Frame 0 is the open hand, frames 1 to 4 close it into a fist.
    static constexpr int kFrames = 5;
    using Frames = std::vector<Picture>;

    bool handPressEnable = false;
    bool handPressAnimForward = false;
    bool handPressAnimReverse = false;
    /// The clench tap is armed once in a scene.
    bool forwardBoolAnim = false;

    /// The hand picture and frames of each patient, the first patient's first.
    std::array<Ref<Image>, kPatients> CharacterImg;
    std::array<Frames, kPatients> SprChar;
    Required<Node> TapHere{"TapHere"};
    /// Shown once the fist is closed: the two hints and the area whose taps bring out the veins.
    Required<Node> circleHintForVeins{"circleHintForVeins"};
    Required<Node> handHintForVeins{"handHintForVeins"};
    Required<Node> Tap7Times{"Tap7Times"};
    /// Faded out when the hand opens.
    Required<Image> veins{"veins"};
    Required<Image> cottonMedicine{"cottonMedicine"};
    /// Only the blood sample's hand brings in the cotton.
    Ref<WardTool> cottonTool;
    Ref<Node> cottonHint;
    int gamplayNum = 2;

    void TapOnHandEnable();
    void TapOnHandEnableReverse();
    void TapHandFunction();

private:
    static constexpr int kBloodSampleScene = 2;

    void pulseMarker();
    void hideMarker();
    /// Null for a patient without a hand of their own.
    Image* hand() const;
    void showFrame(int frame) const;
    Routine HandPressAnimation();
    Routine ReverseHandAnimation();
};

} // namespace game
