#pragma once

#include "game/ward/WardTool.h"
#include "game/ward/bloodsample/GamePlay2Manager.h"
#include "game/ward/bloodsample/SyrengeTool.h"

namespace game {

/// The tourniquet. Once it is on the arm it stays there: a first tap tightens it so that the fist can be made, and a
/// second, when the sample is in the bag, loosens it so that the needle can come out.
class BeltFixTool : public WardTool {
public:
    /// Where it sits on the arm, from the middle of its target.
    static constexpr Vec2 kOnTarget{70, -10};

    Required<Node> finishParticles{"finishParticles"};
    /// Points at the tighten tap.
    Required<Node> hint2{"hint2"};
    /// The strap's end, whose position tween pulls it tight and lets it go.
    Required<PositionTween> belt2{"belt2"};
    bool beltStretchEnable = false;
    bool beltMoveForward = false;
    bool beltMoveReverse = false;
    Required<Node> beltMoveBackHint{"beltMoveBackHint"};
    Required<Node> syrengeMoveOuthint{"syrengeMoveOuthint"};
    Required<TapOnHandScript> _tapOnHand{"_tapOnHand"};
    Required<SyrengeTool> _syrengeTool{"_syrengeTool"};
    Required<GamePlay2Manager> _gamePlay2Manager{"_gamePlay2Manager"};

    void beltStretchFunction();
    void beltMoveBackEnable() { beltStretchEnable = beltMoveReverse = true; }

private:
    void pickUp() override;
    void onTriggerEnter(Collider& other) override;
    Routine beltFixDone();
};

} // namespace game
