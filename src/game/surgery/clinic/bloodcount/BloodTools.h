#pragma once

#include "game/surgery/frame/Knife.h"

namespace game::Kelvora {

class Dropper;

/// The tap on the patient's hand that starts the blood count: the view closes in and the tray comes.
class Blood_TapHand : public Script, public PressHandler {
private:
    void checkParts() const override { node().part(kTapHint); }
    void onPress() override;
    bool tapped_ = false;
};

/// The scalpel of the blood count, which holds its blade a little differently.
class Blood_Knife : public Knife {
private:
    Pose bladePose() const override { return {.at = {-0.33F, -1.55F}, .time = 0.1s, .angle = -5, .turnTime = 0.1s}; }
    Vec2 trayToolAt() const override { return {-0.18F, 0.94F}; }
    /// Its mark lies over the cut, after the cut's own mark and its hint.
    static constexpr Part kMarkOverCut{"cut hint", 2, {"Mark"}};
    const Part& hintChild() const override { return kMarkOverCut; }
};

/// The squeezable part of the blood count's dropper, and the throat's: two drops on each target.
class Blood_DropperClick : public Script, public PressHandler {
public:
    Required<Node> dropper_pressed{"dropper_pressed"};
    Required<Node> drop{"drop"};
    int drop_no = 0;
    Vec2 dropPos{0, 0};
    int total_collisions = 1;
    int current_collision = 0;
    Ref<Node> pressHint;

private:
    void onPress() override;
    void onRelease() override;
    Routine PutDrop();
    Routine DropperBack();
    Visual& ownPicture() const { return node().get<Visual>(); }
    Dropper& dropper() const;
};

/// The syringe that draws the blood.
class Blood_Injection : public StepTool {
public:
    Required<Visual> inj1{"inj1"};
    Required<Visual> inj2{"inj2"};
    Required<Visual> inj3{"inj3"};
    /// The blood welling up from the vein, and the blood running into the barrel.
    Required<Particles> blood1{"blood1"};
    Required<Particles> blood2{"blood2"};

private:
    void onTriggerEnter(Collider& other) override;
    Routine InjectionAnimation(Ref<Node> target);
};

/// The machine that counts the blood, up to 3.8, which then blinks red.
class Blood_Machine : public StepTool {
public:
    Required<Text> count_text{"count_text"};
    float count = 0;

private:
    void onTriggerEnter(Collider& other) override;
    Routine StartBloodCount();
    Routine ShowBlood();
};

} // namespace game::Kelvora
