#pragma once

#include "game/surgery/clinic/stomach/StomachParts.h"
#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/Swabs.h"

namespace game::Kelvora {

/// The knife that cuts along the marked lines; after the last one the belly's cover fades away.
class Stomach_Knife : public StepTool {
public:
    int total_collision = 0;
    int cut_no = 0;
    Required<Visual> stomach_full{"stomach_full"};
    Required<Node> knife_colliders{"knife_colliders"};

private:
    void checkParts() const override {
        for (const auto& line : knife_colliders->children()) line->part(kLineMarking);
    }
    void onTriggerEnter(Collider& other) override;
    Routine KnifeBack();
};

/// The retractor stick: hooked into one tissue and then the other, each of which a tap then pulls aside.
class Stomach_Stick : public TrayDrag {
public:
    Required<Node> stick_inpos{"stick_inpos"};
    Ref<Node> curr_colldier;
    std::vector<Ref<Node>> sideHints;
    std::vector<Ref<Collider>> colliders;
    Ref<Node> dragHint;
    bool leftDone = false;

    void ChangeImages() override;

private:
    void onStart() override;
    void takeUp() override;
    void onRelease() override;
    void checkParts() const override {
        TrayDrag::checkParts();
        for (const Ref<Collider>& tissue : colliders) tissue->node().part(kTargetHint);
    }
    void onTriggerEnter(Collider& other) override;
    int due() const { return leftDone ? 1 : 0; }
    /// Its hints are the sides' own, and it goes home without turning.
    Grip bareGrip() const {
        Grip bare = straightGrip();
        bare.hints = {};
        return bare;
    }
};

/// The laser, held over each germ until it fades away, while the beam blinks and the step bar fills.
class Stomach_Laser : public StepTool {
public:
    Required<Visual> beam{"beam"};
    bool isCollided = false;
    int total_killed = 0;
    int total_collisions = 0;
    RubBar Once;

private:
    void checkParts() const override { checkTargetsTagged("LaserColliderTag", {kGerm, kSoreSpot}); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void StartBeamAnimation() { start(&Stomach_Laser::BeamAnimation); }
    void StartInsectAnimation() { start(&Stomach_Laser::InsectAnimation); }
    Routine BeamAnimation();
    Routine InsectAnimation();
    void pause();

    Ref<Visual> current_insect;
};

/// The sucker that drinks up the puddle, while two bulges run down its tube.
class Stomach_Sucker : public StepTool {
public:
    Required<Node> bulge{"bulge"};
    Required<Node> bulge2{"bulge2"};
    Ref<Node> liquid;

private:
    void checkParts() const override { checkTargetsNamed("SuckerCollider", {kLiquid, kPuddleHint}); }
    void onTriggerEnter(Collider& other) override;
    Routine BulgeAnimation();
};

/// The cotton: its ball is rubbed over the dirty spots until each has faded away.
class Stomach_Cotton : public TrayDrag {
private:
    /// Taken up, the ball leans into the rub a moment after it leaves the tray.
    static constexpr float kBallTurn = -45;
    static constexpr Seconds kBallTurnDelay = 0.1s;

    void onStart() override;
    void takeUp() override;
    void onDrag() override;
    void onRelease() override;
    void ChangeImages() override;
    /// The hand holds the ball, which stays shown in the tray; the tray picture stays on too.
    Grip ballGrip() const;
};

class Stomach_CottonCollision : public Script {
public:
    Vec2 returnPosition{0, 0};
    Required<Node> tray_cotton{"tray_cotton"};
    int total_collisions = 0;
    int current_collision = 0;
    RubBar Once;

private:
    void onTriggerEnter(Collider& other) override;
    Routine CottonBack();

    /// Brings the ball home after the last spot; the tray tool swaps nothing then.
    Hand hand_{*this, TrayDrag::kHand};
};

} // namespace game::Kelvora
