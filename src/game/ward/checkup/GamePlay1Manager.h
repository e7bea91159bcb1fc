#pragma once

#include "game/Prelude.h"

namespace game {

/// Runs the examination: the patient and their face, the first hints, and the popup between the two trays.
class GamePlay1Manager : public Script {
public:
    /// One for each patient.
    std::vector<Ref<Node>> Character, Smile, Pain;
    Required<Node> BabyBG{"BabyBG"};
    Required<Node> Chair{"Chair"};
    /// The second of each pair of hints is the baby's.
    Required<Node> bpHint{"bpHint"};
    Required<Node> bpHint2{"bpHint2"};
    Required<Node> oxygemMaskHint{"oxygemMaskHint"};
    Required<Node> oxygemMaskHin2{"oxygemMaskHin2"};
    Required<Node> popupGP{"popupGP"};
    Required<Node> tool2{"tool2"};
    Required<PositionTween> toolLayer1{"toolLayer1"};
    Required<PositionTween> toolLayer2{"toolLayer2"};

    void smileAnim();
    void DisableSmileAnim() { Smile.at(customerNum)->hide(); }
    void PainAnim();
    void DisablePainAnim() { Pain.at(customerNum)->hide(); }

    void PopupPanelEnable();
    void PopupPanelClose();
    /// A quick player takes the tool before its hint is due, and nothing would hide a hint shown after that.
    void cancelPendingHint() { stopRoutines(); }

private:
    void onStart() override;
    bool isBaby() const { return customerNum == 0; }
    void ToolLayerMove();
    Routine hintEnable();
    Routine oxygemMaskHintEnable();

    int customerNum = 0;
};

} // namespace game
