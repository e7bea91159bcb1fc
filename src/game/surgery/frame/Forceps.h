#pragma once

#include "game/surgery/frame/MoveTool.h"
#include "game/surgery/frame/Retractor.h"

namespace game::Kelvora {

/// The two-half forceps: the first half is dragged onto its target, then the second onto the other; the second
/// half's script then opens what they hold.
class Forceps : public RetractorTray, public PressHandler {
public:
    Forceps() : RetractorTray(TrayDrag::kHand) {}

    Ref<Visual> tray_img;
    Ref<Node> hint_top;
    Ref<Node> hint_bottom;
    bool hasTopCollided = false;
    Vec2 s{0.85F, 0.85F};

    bool firstHalfIn() const override { return hasTopCollided; }
    void placeFirstHalf() override { hasTopCollided = true; }
    void ChangeImages() override;

private:
    void onStart() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    Node& activeHalf() const { return due(); }
    /// The hint of the active half, as a list of one.
    std::array<Ref<Node>, 1> activeHint() const { return {hasTopCollided ? hint_bottom : hint_top}; }
    Grip heldGrip(std::span<const Ref<Node>> hints) const { return grip(hints, {.picture = tray_img.get()}); }
};

/// The script on each half of the forceps. Each operation opens something of its own once both halves hold.
class ForcepHalf : public RetractorHalfCore {
public:
    Ref<Node> f_top;
    Ref<Node> f_bottom;

protected:
    using RetractorHalfCore::RetractorHalfCore;

    virtual Routine ForcepAnimation() = 0;

    Forceps& forceps() const { return *findComponent<Forceps>(); }
    ToolsManager& toolsManager() const;

private:
    RetractorTray& retractor() const override { return forceps(); }
    void unmarkTarget(Node& target) const override;
    void open() override { start(&ForcepHalf::ForcepAnimation); }
};

/// The eye's: the lids are held open, the eye widens and its troubles come into view.
class ForcepCollision : public ForcepHalf {
public:
    ForcepCollision();

    Ref<Visual> eye_strech;
    Ref<Visual> normal_eye;
    std::vector<Ref<Node>> problems;

private:
    void beforeSecondHold() override;
    Routine ForcepAnimation() override;
};

/// The blood count's: the cut is pulled open and the view goes on into it.
class ForcepCollision_Blood : public ForcepHalf {
public:
    ForcepCollision_Blood();

    Ref<Node> cut;

private:
    Routine ForcepAnimation() override;
};

/// The stomach's: the cut is pulled open and the view goes inside; when the needle comes, they close it and leave.
class ForcepCollision_Stomach : public ForcepHalf {
public:
    ForcepCollision_Stomach();

    Ref<Node> cut;
    Ref<Node> forParticles;

    Routine ForcepBack();

private:
    void beforeSecondHold() override { forParticles = node().parent(); }
    Routine ForcepAnimation() override;
    /// Moves the two holders to ±`x` and the cut to that width.
    void spread(float x, float cutWidth) const;
};

} // namespace game::Kelvora
