#pragma once

#include "game/shell/hand/Hand.h"
#include "game/surgery/frame/StepTool.h"

namespace game::Kelvora {

/// What the two sprite drag tools share. The tool rests in the tray as a small picture; picked up, it turns, shows
/// its large picture (its first child) in the finger, and glides home if it is let go anywhere but on its target.
class TrayDrag : public Script, public PressHandler {
public:
    static constexpr HandTiming kHand{.glide = 0.25s, .swap = 0.23s};
    static constexpr Seconds kGlideTime = kHand.glide;
    static constexpr Seconds kSwapDelay = kHand.swap;

    Vec2 returnPosition{0, 0};
    float begin_rot = 0;
    float end_rot = 0;
    Ref<Node> bottom_tray;
    Ref<Node> moving_tool;
    Ref<Visual> tray_img;
    std::vector<Ref<Node>> hints;
    Vec2 scale{1, 1};
    Ref<ToolsManager> _toolManager;
    bool canMove = false;
    /// Raised as the tool, home after its step, hands back to the tray: the scene may change the view before the next
    /// tool comes.
    Signal handedBack;

    /// The way home after a step, which hands back to the tray.
    Routine ToolBack(Seconds delay);
    virtual void ChangeImages();

protected:
    void onStart() override;
    void checkParts() const override { node().part(kInHand); }
    /// While it is armed. A press on its way home after a miss takes it up again: the picture swap that the
    /// release asked for must not hide it in the hand.
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

    /// The picture in the hand, larger by the screen fit, and the hints.
    virtual void takeUp();
    /// Home after a miss.
    virtual void letGo();
    virtual void handBack();
    /// The tool as its hand sees it, with `hints`; the release leaves them to the swap.
    Grip grip() const;
    /// The same for a tool that goes home without turning.
    Grip straightGrip() const {
        Grip straight = grip();
        straight.homeAngle.reset();
        return straight;
    }
    void showHints(bool shown) const { Hand::showHints(hints, shown); }
    void glideHome() const { hand_.glideHome(grip()); }
    void setOwnCollider(bool on) const;
    /// The blood count's pictures in the hand keep their size.
    static bool keepsScale() { return world().scenes.currentName() == "BloodCount"; }

    Hand hand_{*this, &TrayDrag::ChangeImages, kHand};
};

/// The drag of most sprite tools. Its presses and releases turn the patient's eyes, and its hit colliders are on
/// only while it is in the hand.
class MoveTool : public TrayDrag {
public:
    bool isLastTool = false;
    /// The tray waits longer for it, since the view changes before it comes.
    bool isSwitchScene = false;
    std::vector<Ref<Collider>> movingCollider;

    void ChangeImages() override;

private:
    void onStart() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void handBack() override;

    void setHitColliders(bool on) const;

    /// A press that came while the tool was still on its way home, and so was not taken.
    bool pressRefused_ = false;
};

/// The drag of the tools whose tray picture is a plain picture without a press box of its own.
class MoveTool_2 : public TrayDrag {};

} // namespace game::Kelvora
