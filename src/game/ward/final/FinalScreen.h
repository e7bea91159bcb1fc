#pragma once

#include "game/shell/routing/SwitchNextScene.h"

#include <array>

namespace game {

/// The end of a ward patient's visit: the cured patient says thank you, letter by letter, and the report card comes
/// up. Finishing it unlocks the next entry, and tells the selection screen to go on to it.
class FinalScreen : public Script {
public:
    static constexpr std::string_view fullText1 = "Thank you so much for treatment.My Son feeling so well now. If he "
                                                  "feel low again, we will definitely come to your clinic.";
    static constexpr std::string_view fullText2 = "Thank you so much for treatment.I am feeling so well now. If i "
                                                  "feel low again, i will definitely come to your clinic.";

    /// Where the speech bubble's holder goes, beside each patient's mouth.
    static constexpr std::array<Vec2, 5> kPopupPositions{
        {{-296, 30}, {-261, 112}, {-273, 112}, {-273, -35}, {-255, -35}}};

    /// One of each for every patient.
    std::vector<Ref<Node>> Characters, mouthAnim, CharactersReportPopup;
    Required<Node> CongratesScreen{"CongratesScreen"};
    Required<Node> particles{"particles"};
    /// Holds the speech bubble beside the patient's mouth.
    Required<Node> PopupPosition{"PopupPosition"};
    /// Opens the bubble; the other closes it, played backwards.
    Required<ScaleTween> popTween{"popTween"};
    Required<ScaleTween> TextPopup{"TextPopup"};
    Required<Text> Popuptext{"Popuptext"};
    Required<Node> MaleTick1{"MaleTick1"};
    Required<Node> FemaleTick2{"FemaleTick2"};
    /// What the card says was treated: the germs, or the blood test with its group.
    Required<Node> Detail1{"Detail1"};
    Required<Node> Detail2{"Detail2"};
    Required<Text> bloodText{"bloodText"};
    Required<SwitchNextScene> _switchNextScene{"_switchNextScene"};

    std::string textDisplay;
    /// The letters a second are ten times this.
    float wordsPerSecond = 3;
    float timeElapsed = 0;
    bool textAnimBool = false;

    /// The same patient again, from the examination.
    void customerTap() { _switchNextScene->switchtoGP1Scene(); }
    void SetWordsPerSecond(float newVal) { wordsPerSecond = newVal; }
    void CharacterUnlocking();

private:
    void onStart() override;
    void onFrame() override;
    Routine popupScale();
    Routine TextStart();
    Routine TextComplete();
    Routine delayADD();

    int patientIndex_ = 0;
};

} // namespace game
