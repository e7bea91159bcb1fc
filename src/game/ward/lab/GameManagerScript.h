#pragma once

#include "game/Prelude.h"

#include <array>

namespace game {

class InjectionTool;

/// Runs the blood-group test: it draws the patient's group, brings in the test tube and the syringe, swaps the tube
/// for the reagent rack once the syringe is filled, and shows the result when the third drop has fallen.
class GameManagerScript : public Script {
public:
    /// From the result tubes to the popup: the clock comes in, runs and slides away.
    static constexpr Seconds kPopupAfter = 7.1s;

    Required<Node> bloodTestTube1{"bloodTestTube1"};
    Required<Node> bloodTestTubes{"bloodTestTubes"};
    Required<Node> injectionParent{"injectionParent"};
    Required<InjectionTool> movingInjection{"movingInjection"};
    Required<Node> handhint{"handhint"};
    std::array<Ref<Node>, 3> bloodShow;
    Required<Text> bloodText{"bloodText"};
    Required<Node> finalPopup{"finalPopup"};
    Required<Node> hint3{"hint3"};
    Required<Node> Timer{"Timer"};
    Required<PositionTween> timerSlide{"timerSlide"};
    Required<AngleTween> _needleTweenRotate{"_needleTweenRotate"};
    Required<Node> bubbleParticles{"bubbleParticles"};

    int totalBloodResult = 0;
    int num1 = -1;
    int num2 = -1;
    std::string bloodTypeText;

    void bloodFillingDone() { start(&GameManagerScript::swapRack); }
    /// The tube is that of the last drop; the result does not depend on it.
    void bloodShowInTube(int tube);
    void FinalPopupShow();

private:
    void onStart() override;
    Routine intro();
    Routine swapRack();
    Routine popup();
};

} // namespace game
