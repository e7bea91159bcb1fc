#pragma once

#include "game/ward/WardTool.h"
#include "game/ward/bloodsample/BeltFixTool.h"
#include "game/ward/bloodsample/SyrengeTool.h"

namespace game {

/// The sample bottle. Attached to the needle it fills with blood; then it is carried into the bag, which takes it
/// away and lets the needle come out.
class bloodBottleTool : public WardTool {
public:
    /// On the needle's end, in each of the two scenes.
    static constexpr Vec2 kOnArmNeedle{268, -263};
    static constexpr Vec2 kOnWristNeedle{256, -365};
    /// In the bag's units.
    static constexpr Vec2 kOverTheBag{28, 340};
    static constexpr float kInTheBagY = -6;
    static constexpr float kBagAwayX = -850;

    bool bottleCollideWithSyrenge = false;
    /// The blood in the bottle, filling from 0 to 1.
    Required<Image> bloodfillingImg{"bloodfillingImg"};
    /// The needle's picture, which shows the blood flowing while the bottle fills. Its node's frame animation is
    /// the flow.
    Required<Image> movingSyrenge{"movingSyrenge"};
    Picture syrengeWithBlood, syrengeWithoutBlood;
    Required<Node> movingBloodParticles{"movingBloodParticles"};
    /// The tray, sent away when the bottle is full.
    Required<PositionTween> ToolLayer{"ToolLayer"};
    Required<Node> medicineBag{"medicineBag"};
    /// Points from the full bottle to the bag.
    Required<Node> nextHint{"nextHint"};
    Ref<Node> beltMoveBackHint;
    Ref<Node> syrengeMoveOuthint;
    Required<SyrengeTool> _syrengeTool{"_syrengeTool"};
    /// Only in the arm's scene.
    Ref<BeltFixTool> _beltFixTool;
    bool wristGamePlay = false;

private:
    Vec2 onNeedle() const { return wristGamePlay ? kOnWristNeedle : kOnArmNeedle; }
    Vec2 home() const override { return bottleCollideWithSyrenge ? onNeedle() : stationartyPos; }
    void pickUp() override;
    void putBack() override;
    void onTriggerEnter(Collider& other) override;
    void enableFlow(bool flowing) const;
    Routine nextTap2();
    Routine BloodBottleAnimation();
    Routine bottleMoveToBag(Ref<Node> bag);
};

} // namespace game
