#pragma once

#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

class ForcepCollision_Stomach;

/// The stitching needle: one stitch at each point, and its arrival closes the belly that the forceps hold open.
class Needle : public StepTool {
public:
    Ref<Node> bottom_tray;
    int total_collisions = 0;
    int current_collision = 0;
    Required<Node> moving_tool{"moving_tool"};
    bool allSewed = false;

private:
    void onStart() override;
    void checkParts() const override { checkTargetsTagged("NeedleColliderTag", {kStitch, kStitchHint}); }
    void onTriggerEnter(Collider& other) override;
    Routine SewAnimation(Ref<Node> sew);
};

/// The tap on the retractor stick hooked into a tissue, which pulls that tissue aside.
class StickDrag : public Script, public PressHandler {
public:
    Required<Node> tray_stick{"tray_stick"};
    Required<Node> moving_tool{"moving_tool"};
    bool isLeftRemoved = false;
    bool isRightRemoved = false;

private:
    void onPress() override;
    void RemoveTissue();
    Routine TissueBack();
};

} // namespace game::Kelvora
