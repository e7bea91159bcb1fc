#pragma once

#include "game/surgery/frame/MoveTool.h"

namespace game::Kelvora {

/// The two-half forceps: the first half is dragged onto its target, then the second onto the other; the second
/// half's script then opens what they hold.
class Forceps : public Script, public PressHandler {
public:
    Vec2 returnPosition{0, 0};
    Ref<Visual> tray_img;
    Required<Node> forcep_right{"forcep_right"};
    Required<Node> forcep_left{"forcep_left"};
    Ref<Node> hint_top;
    Ref<Node> hint_bottom;
    bool hasTopCollided = false;
    std::vector<Ref<Collider>> movingCollider;
    Vec2 s{0.85F, 0.85F};

    void ChangeImages();

private:
    void onStart() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    Node& activeHalf() const { return hasTopCollided ? *forcep_left : *forcep_right; }
    Ref<Node> activeHint() const { return hasTopCollided ? hint_bottom : hint_top; }
    void setHitColliders(bool on) const;
};

/// Where one half of the forceps holds on, and how.
struct ForcepGrip {
    std::string half;
    std::string target;
    Vec2 at;
};

/// The script on each half of the forceps. Each operation opens something of its own once both halves hold.
class ForcepHalf : public Script {
public:
    Ref<Node> f_top;
    Ref<Node> f_bottom;

protected:
    struct Grips {
        ForcepGrip first;
        ForcepGrip second;
        /// The half's scale once it holds.
        float heldScale;
        std::optional<float> turn{};
    };

    virtual Grips grips() const = 0;
    /// Just before the second half is parked.
    virtual void beforeSecondPark() {}
    virtual Routine ForcepAnimation() = 0;

    Forceps& forceps() const { return *findComponent<Forceps>(); }
    ToolsManager& toolsManager() const;

private:
    void onTriggerEnter(Collider& other) override;
    void hold(Collider& target, Vec2 at, const Grips& grips);
};

/// The eye's: the lids are held open, the eye widens and its troubles come into view.
class ForcepCollision : public ForcepHalf {
public:
    Ref<Visual> eye_strech;
    Ref<Visual> normal_eye;
    std::vector<Ref<Node>> problems;

private:
    Grips grips() const override;
    void beforeSecondPark() override;
    Routine ForcepAnimation() override;
};

/// The blood count's: the cut is pulled open and the view goes on into it.
class ForcepCollision_Blood : public ForcepHalf {
public:
    Ref<Node> cut;

private:
    Grips grips() const override;
    Routine ForcepAnimation() override;
};

/// The stomach's: the cut is pulled open and the view goes inside; when the needle comes, they close it and leave.
class ForcepCollision_Stomach : public ForcepHalf {
public:
    Ref<Node> cut;
    Ref<Node> forParticles;

    Routine ForcepBack();

private:
    Grips grips() const override;
    void beforeSecondPark() override { forParticles = node().parent(); }
    Routine ForcepAnimation() override;
    /// Moves the two holders to ±`x` and the cut to that width.
    void spread(float x, float cutWidth) const;
};

} // namespace game::Kelvora
