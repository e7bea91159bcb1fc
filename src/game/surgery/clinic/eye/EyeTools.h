#pragma once

#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

class SwitchScene;

/// The cold pack that calms the eye. It is the operation's first tool, and starts the tray itself.
class Eye_Ice : public StepTool {
public:
    Ref<Node> hint;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void playParticles();
};

/// The torch that lights up the eye; in the throat it also uncovers the spots to treat.
class Eye_Torch : public StepTool {
public:
    Required<Visual> torch_off{"torch_off"};
    Required<Visual> torch_on{"torch_on"};
    Ref<Node> hint;
    /// Switched on when it lights, in the throat only.
    Ref<Node> colliders;
    Ref<Node> TorchCollider;

private:
    void onTriggerEnter(Collider& other) override;
    Routine TorchAnimation();
};

/// The magnifying glass: the view closes in on the eye behind it.
class Eye_MagnifyingGlass : public StepTool {
public:
    Ref<Node> red_eye;
    Ref<Node> hint;

private:
    void onTriggerEnter(Collider& other) override;
    Routine SwithMagnifyingParent();
};

/// The eye patch, which stays on the eye.
class Eye_Bandage : public StepTool {
public:
    Ref<Node> hint;

private:
    void onTriggerEnter(Collider& other) override;
};

} // namespace game::Kelvora
