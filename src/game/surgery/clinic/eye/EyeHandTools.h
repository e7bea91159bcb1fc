#pragma once

#include "game/surgery/frame/MoveTool.h"

namespace game::Kelvora {

/// The boil's parent holds the boil; the tweezer's target its flake's sore, after the flake.
inline constexpr Part kBoil{"boil", 0, {"boil"}};
inline constexpr Part kSoreUnderFlake{"sore under the flake", 1, {"SoreUnderFlake"}};

/// The syringe that empties the boil. Dragged onto it, it waits for a tap to inject.
class EyeInjection : public TrayDrag {
public:
    /// Emptied, it comes home slower than the family's tools, upright on the screen.
    static constexpr HandTiming kWayBack{.glide = 0.3s, .ease = Ease::Linear, .swap = kHand.swap};

    Required<Node> pearl{"pearl"};
    Ref<Node> pressHint;
    Required<Visual> injection_1{"injection_1"};
    Required<Visual> injection_2{"injection_2"};
    Required<Visual> injection_3{"injection_3"};
    Ref<Node> boil;

    void ChangeImages() override;

    ToolsManager& toolsManager() const;

private:
    void onStart() override;
    void onPress() override;
    void onTap() override;
    void checkParts() const override {
        TrayDrag::checkParts();
        checkTargetsNamed("BoilParent", {kBoil});
    }
    void onTriggerEnter(Collider& other) override;
    void takeUp() override;
    void letGo() override;
    Routine InjectionAnimation_E();
    void InjectionBack();
};

/// The tweezer that lifts the loose tissue off the eye and carries it away.
class Eye_Tweezer : public TrayDrag {
public:
    Required<Node> tweezer_closed{"tweezer_closed"};
    Required<Visual> tissue1{"tissue1"};
    Required<Node> tissue2{"tissue2"};

private:
    void ChangeImages() override;
    void checkParts() const override {
        TrayDrag::checkParts();
        checkTargetsNamed("TweezerCollider", {kSoreUnderFlake});
    }
    void onTriggerEnter(Collider& other) override;
    void takeUp() override;
    void letGo() override;
    Routine TweezerAnimation2();
};

/// The squeezable part of the eye's dropper: two drops dissolve the pearl.
class Eye_DropperClick : public Script, public PressHandler {
public:
    Required<Node> dropper_pressed{"dropper_pressed"};
    Required<Node> drop{"drop"};
    Required<Visual> pearl{"pearl"};
    Vec2 dropPos{0, 0};
    int drop_no = 0;
    Ref<Node> pressHint;

private:
    void onCreate() override;
    void onPress() override;
    void onRelease() override;
    Routine PutDrop();
    Routine DropperBack();
    Visual& ownPicture() const { return node().get<Visual>(); }

    Colour pearl_color{};
};

/// The drop of a dropper: it swells, falls and fades in steps. Shared by the eye's and the blood count's.
Routine fallingDrop(Node& drop);

} // namespace game::Kelvora
