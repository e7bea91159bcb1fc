#pragma once

#include "game/ward/WardTool.h"
#include "game/ward/bloodsample/TapOnHandScript.h"

namespace game {

/// Where the syringe goes in one of the two scenes.
struct NeedleSpots {
    /// On the vein, and pushed in.
    Vec2 snapped;
    float pushedInY;
};

/// The needle. Dropped on the vein, it goes in and stays while the bottle fills; a tap, once that is allowed, pulls
/// it out and lets the hand open.
class SyrengeTool : public WardTool {
public:
    static constexpr NeedleSpots kArm{{29, 40}, 54};
    static constexpr NeedleSpots kWrist{{17, -102}, -76};

    /// What the bottle is attached to; it takes the bottle once the needle is in.
    Required<Collider> syrengeBoxColl{"syrengeBoxColl"};
    Required<Node> nextToolHint{"nextToolHint"};
    Required<Node> syrengeMoveOutHint{"syrengeMoveOutHint"};
    Required<Node> particles{"particles"};
    bool syrengeMoveOutBool = false;
    Required<TapOnHandScript> _tapOnHand{"_tapOnHand"};
    bool wristGamePlay = false;
    /// Shows where it goes, while it waits to be taken.
    Ref<Node> hintObject;

    void canMoveEnable() override;
    void syrengePointerDown();

private:
    const NeedleSpots& spots() const { return wristGamePlay ? kWrist : kArm; }
    void onTriggerEnter(Collider& other) override;
    Routine syrengeToolAnim();
    Routine moveOutDone();
};

} // namespace game
