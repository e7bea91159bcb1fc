#pragma once

#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

class CharEye_SP;

/// The scalpel in the tray: dragged onto the place to cut, it leaves its blade there, ready for the stroke.
class Knife : public StepTool {
public:
    Ref<Node> moving_tool;
    Ref<CharEye_SP> _eye;

    void StopEyeAnim();

protected:
    void onStart() override;
    void checkParts() const override { node().part(kInHand); }
    void onTriggerEnter(Collider& other) override;
    /// Where the blade rests on the target before the stroke, and where the tray tool waits meanwhile.
    virtual Pose bladePose() const { return {.at = {0.77F, -1.05F}, .time = 0.1s, .angle = -9.8F, .turnTime = 0.1s}; }
    virtual Vec2 trayToolAt() const { return {0, 1}; }
    virtual const Part& hintChild() const { return kCutHint; }
};

/// The blade: each downward drag draws the cut a little longer, until it is whole.
class DragKnife : public Script, public PressHandler {
public:
    Ref<Visual> tray_knife;
    Required<Node> cut{"cut"};
    Ref<Node> hintChild;
    /// As low as can be at first, so that the first drag frame never cuts.
    Vec2 LastPosition{0, -1e9F};

private:
    void onStart() override;
    void onDrag() override;
    void onRelease() override;
    Routine KnifeBack();
};

} // namespace game::Kelvora
