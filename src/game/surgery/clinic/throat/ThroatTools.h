#pragma once

#include "game/surgery/frame/MoveTool.h"

namespace game::Kelvora {

/// A swollen spot of the throat: its swelling, which the injection shrinks, and its ring.
inline constexpr Part kSwelling{"swelling", 0, {"Swelling"}};
inline constexpr Part kSwellingRing{"ring", 1, {"Ring"}};

/// The throat's syringe in the tray. It carries its own drag: taken to a swollen spot, it leaves its syringe picture
/// there, ready for a tap, and goes back to its place in the tray.
class Thorat_Injection : public TrayDrag {
public:
    Ref<Node> inj_obj;
    Ref<Node> pressHint;
    /// The tray picture once both spots are done, so that the tray takes away an empty syringe.
    Picture spentTrayPicture;

    void ChangeImages() override;
    /// The syringe picture, which takes the tap once it is parked.
    Collider& pictureBox() const { return moving_tool->get<Collider>(); }

private:
    void onStart() override;
    void takeUp() override;
    void letGo() override;
    void checkParts() const override {
        TrayDrag::checkParts();
        checkTargetsTagged("InjectionColliderTag", {kSwelling, kSwellingRing});
    }
    void onTriggerEnter(Collider& other) override;
};

/// The syringe picture: a tap empties it into the spot under it, which shrinks away; after the second spot the step
/// is done.
class Thorat_InjectionClick : public Script, public PressHandler {
public:
    /// After this many injections the tray takes the syringe back.
    static constexpr int kSpots = 2;

    int current_collision = 0;
    Required<Visual> injection_1{"injection_1"};
    Required<Visual> injection_2{"injection_2"};
    Required<Visual> injection_3{"injection_3"};

private:
    void onCreate() override;
    void onPress() override;
    Routine Inject();
    Routine InjectionBack();
    Thorat_Injection& injection() const { return *_injection; }

    Ref<Thorat_Injection> _injection;
};

} // namespace game::Kelvora
