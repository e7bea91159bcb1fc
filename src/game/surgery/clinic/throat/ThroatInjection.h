#pragma once

#include "game/surgery/frame/MoveTool.h"

namespace game::Kelvora {

/// The throat's syringe in the tray: dragged to an injection point, it leaves its syringe there for a tap, and comes
/// back for the second point.
class Thorat_Injection : public TrayDrag {
public:
    Ref<Node> inj_obj;
    Ref<Node> pressHint;

    void ChangeImages() override;

private:
    void onStart() override;
    void takeUp() override;
    void letGo() override;
    void onTriggerEnter(Collider& other) override;
};

/// The syringe itself, which injects when tapped.
class Thorat_InjectionClick : public Script, public PressHandler {
public:
    int current_collision = 0;
    Required<Visual> injection_1{"injection_1"};
    Required<Visual> injection_2{"injection_2"};
    Required<Visual> injection_3{"injection_3"};

private:
    void onCreate() override;
    void onPress() override;
    Routine Inject();
    Routine InjectionBack();
    Thorat_Injection& injection() const { return node().parent()->get<Thorat_Injection>(); }

    Ref<Thorat_Injection> tray_;
};

} // namespace game::Kelvora
