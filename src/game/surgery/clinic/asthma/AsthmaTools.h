#pragma once

#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

class CharEye_SP;
class MoveTool_2;
class SwitchScene;

/// The spray rides in the spray tool's picture in the hand, and holds the picture of itself pressed.
inline constexpr Part kSprayBottle{"spray", 0, {"SprayBottle"}};
inline constexpr Part kPressedSpray{"pressed spray", 0, {"spray_pressed"}};

/// The oxygen mask: the patient breathes easy again.
class Asthma_Oxygen : public StepTool {
public:
    Required<CharEye_SP> _eyeAnim{"_eyeAnim"};
    Required<Particles> oxygenParticles{"oxygenParticles"};
    Required<Node> angryExpression{"angryExpression"};
    Required<Node> normalExpression{"normalExpression"};

private:
    void onTriggerEnter(Collider& other) override;
    void StopOxygenSound();
};

/// The inhaler, pressed twice over the mouth.
class Asthma_Inhaler : public StepTool {
public:
    Required<Node> medicine{"medicine"};

private:
    void onTriggerEnter(Collider& other) override;
    Routine InhalerAnimation();
};

/// The spray tool in the tray: it leaves its spray on the airway, to be pressed three times.
class Asthma_Spray : public Script {
public:
    Ref<Node> moving_tool;
    Ref<Node> hint;
    Ref<Node> pressHint;

private:
    void checkParts() const override { node().part(kInHand).part(kSprayBottle); }
    void onStart() override { moving_tool = node().part(kInHand).part(kSprayBottle); }
    void onTriggerEnter(Collider& other) override;
};

class Asthma_SprayPress : public Script, public PressHandler {
public:
    static constexpr int kPresses = 3;

    Ref<Node> pressed_spray;
    Required<Particles> SprayParticle{"SprayParticle"};
    int clicks = 0;
    Ref<MoveTool_2> _moveTool;
    Ref<Node> tray_spray;
    Ref<Node> pressHint;

private:
    void onCreate() override;
    void onPress() override;
    void onRelease() override;
    void EnableSprayAgain();
    void SprayBack();
    Visual& ownPicture() const { return node().get<Visual>(); }
    static bool inAsthma() { return world().scenes.currentName() == "Asthma"; }
};

/// The suction tube clears the airway while bulges run up it.
class Asthma_Sucker : public StepTool {
public:
    Required<Visual> nerve1{"nerve1"};
    Required<Visual> nerve2{"nerve2"};
    Required<Visual> nerve3{"nerve3"};
    Required<Node> bulge{"bulge"};
    Ref<Node> hint;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void BulgeAnimationStart() { start(&Asthma_Sucker::BulgeAnimation); }
    Routine BulgeAnimation();
    Routine NerveAnimation();
    void setWobbling(bool on) const;
};

/// The dryer blows warm air over the airway.
class Asthma_Dryer : public StepTool {
public:
    Required<Particles> dryerParticle{"dryerParticle"};
    Ref<Node> hint;

private:
    void onTriggerEnter(Collider& other) override;
    Routine PlayFinishParticles(Ref<Node> target);
};

} // namespace game::Kelvora
