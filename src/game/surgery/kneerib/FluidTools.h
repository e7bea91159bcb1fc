#pragma once

#include "game/surgery/frame/DragHint.h"
#include "game/surgery/kneerib/UiStepTool.h"

namespace game::Kelvora {

/// What the knee dropper and syringe share: two sites in either order, each opened for a press by the park, a trip
/// home after each, and a hand-back after the second.
class SiteTool : public UiStepTool {
public:
    int collision_no = 0;
    /// The site that it is parked on.
    Ref<Node> this_collider;
    /// Invites the press on the parked tool; it may be missing.
    Ref<Node> pressHint;

    void ChangeImages() override;

protected:
    struct Site {
        std::string name;
        Vec2 pose;
        float angle;
    };
    SiteTool();

    void onHit(Collider& target) override;
    virtual void parkOn(Node& site, const Site& pose) = 0;
    virtual std::array<Site, 2> sites() const = 0;
    bool pressOpen() const { return Kelvora::isArmed(*moving_tool); }
    void showPressHint(bool shown) const {
        if (pressHint) pressHint->setShown(shown);
    }
    /// Home, and after the second site the hand-back.
    void backToTray();
};

/// Two drops at each of the knee's two sites, one press each.
class G1_D_Dropper : public SiteTool {
public:
    Required<Node> drop{"drop"};
    int drop_no = 0;

    void DropperPress();
    void DropperUnpress();

private:
    void checkParts() const override { node().part(kInHand).part(kSqueezed); }
    void parkOn(Node& site, const Site& pose) override;
    std::array<Site, 2> sites() const override;
    Routine DropAnimation();
};

/// One press at each of the knee's two sites empties the syringe there. After the second it readies the stick for
/// putting the tissue back.
class G1_D_Injection : public SiteTool {
public:
    /// Full, half-empty and empty.
    Required<Image> injection_1{"injection_1"};
    Required<Image> injection_2{"injection_2"};
    Required<Image> injection_3{"injection_3"};
    Required<Node> stickInPosition{"stickInPosition"};
    /// The stick's drag hint, shown again for its second drag, the other way.
    Ref<DragHintRect> stickHintRef;

    void InjectPatient();
    void ChangeImages() override;

private:
    void onStart() override;
    bool releaseAllowed() const override { return canMove; }
    void parkOn(Node& site, const Site& pose) override;
    std::array<Site, 2> sites() const override;
    Routine InjectionAnim_E();
    void showFull() const;
};

} // namespace game::Kelvora
