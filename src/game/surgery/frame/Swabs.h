#pragma once

#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

class MoveTool_2;

/// The step bar of a rubbing step: it opens at the first contact and closes when the last spot clears.
struct RubBar {
    bool open = false;

    void fill(float amount);
    void close();
};

/// One contact of a cotton swab with a dirt spot of `spots`: it dims the spot, or at last clears it, which returns
/// true.
bool rubSpot(Collider& spot, RubBar& bar, int spots);

/// The cotton swab: each rub over a dirt spot dims it, until it clears, with the step bar filling.
class Cotton : public StepTool {
public:
    int total_collisions = 0;
    int current_collision = 0;
    RubBar Once;

private:
    void checkParts() const override { checkTargetsTagged("CottonColliderTag", {kTargetHint}); }
    void onTriggerEnter(Collider& other) override;
};

/// The same swab over a spot drawn on a canvas: no sound, bar or sparkles.
class Cotton_2 : public Script {
public:
    int total_collisions = 0;
    int current_collision = 0;
    Ref<MoveTool_2> _moveTool;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};

} // namespace game::Kelvora
