#pragma once

#include "game/ward/WardTool.h"

namespace game {

/// The medicine syringe. It is dipped upside down into the bottle and filled by pulling its plunger, waits beside
/// the arm, and is pushed into the arm to give the medicine; then it goes home and arms the cotton.
class InjectionToolScript : public WardTool {
public:
    /// Where it goes, in its tray's space except on the arm.
    static constexpr Vec2 kAboveBottle{-200, 262};
    static constexpr Vec2 kInBottle{-200, 254};
    static constexpr Vec2 kParked{-31, 269};
    static constexpr float kParkedAngle = -15;
    static constexpr Vec2 kOnArm{51, 11};
    static constexpr float kOnArmAngle = 25;
    /// The plunger's travel: each upward move of the finger takes it this far, between these two stops.
    static constexpr float kPlungerStep = 1.25F;
    static constexpr float kPulledOut = -58;
    static constexpr float kPushedIn = 63;
    static constexpr float kFillStep = 0.01F;

    /// Its hints: to the bottle, the plunger in the bottle, to the arm, the plunger on the arm.
    Ref<Node> hint2, hint3, hint4;
    Required<Node> injectionHandle{"injectionHandle"};
    /// The plunger's touch area.
    Required<Image> handleTouch{"handleTouch"};
    /// The medicine inside; its height is its y scale.
    Required<Node> fluidFill{"fluidFill"};
    Required<Node> particles{"particles"};
    Required<Image> injectionRedPoint{"injectionRedPoint"};
    Required<Collider> injectionColl{"injectionColl"};
    Ref<Node> nextToolHint;
    /// Raised when the needle goes into the arm, for the patient's face to answer.
    Signal needleIn;

    bool injectionHandleBool = false;
    bool fillMedicineBool = false;
    bool insertBool = false;
    bool toolFinishBool = false;
    bool toolUseFirst = true;
    /// Where the finger was at the plunger's last move. It starts at the bottom of the screen.
    Vec2 lastTouchPosition{0, -kWidestView.y / 2};

    void fillingDrag();

private:
    Ref<Node> waitingHint() const override { return toolUseFirst ? hint : hint3; }
    /// Filled, it waits beside the arm until it has given the medicine.
    Vec2 home() const override { return toolUseFirst || toolFinishBool ? stationartyPos : kParked; }
    void readyAgain() override;
    void onTriggerEnter(Collider& other) override;
    void setPlungerLive(bool live);
    void showSiteHint() const;
    Routine injectionCollMedicineDone();
    Routine injectionCollDone();
    Routine fillingDone();
    Routine InsertDone();
    Routine MoveBack();
};

} // namespace game
