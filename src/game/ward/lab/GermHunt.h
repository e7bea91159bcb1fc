#pragma once

#include "engine/widgets/Joystick.h"
#include "game/Prelude.h"

#include <array>

namespace game {

class LaserTool;
class WardTool;

/// The germ-hunt scene: it opens the final popup once the last germ is gone.
class GamePlay3Manager : public Script {
public:
    Required<Node> finalPopup{"finalPopup"};

    void finalPopupEnable() { start(&GamePlay3Manager::openPopup); }

private:
    void onStart() override;
    Routine openPopup();
};

/// Moves the magnifier a fixed step in each frame in which the stick is pushed well over, inside the cell view.
/// The step is in world units, so the camera size of the scene sets its pace.
class MagnifierSteering : public Script {
public:
    static constexpr float kStep = 0.1F;
    static constexpr float kDeadZone = 0.5F;
    static constexpr float kLeft = -230, kRight = 230, kBottom = -393, kTop = 323;

    Required<Joystick> Controller{"Controller"};
    Required<Node> maskImage{"maskImage"};

protected:
    /// Whether it moved.
    bool steer();
};

/// The stick of the germ hunt, with the magnifier's sound. The hunt switches it off while a tool works.
class joyStickController : public MagnifierSteering {
public:
    bool isJoyStickEnable = true;
    bool sound = false;

private:
    void onFrame() override;
};

/// Shows the hand on the stick whenever the hunt waits for the player to steer: the stick is on and the magnifier has
/// stood still for a while.
class SteerHint : public Script {
public:
    static constexpr Seconds kPatience = 1.5s;

    Required<joyStickController> stick{"stick"};
    Required<Node> hint{"hint"};

private:
    void onAnimate() override;

    Seconds still_{0};
};

/// The same steering, always on and silent.
class ControllerScript : public MagnifierSteering {
    void onFrame() override { steer(); }
};

/// The magnifier's trigger. The germs are found in a fixed order of stages, and each find centres the magnifier on
/// the germ and brings in the tool that removes it.
class maskCollideWithGerms : public Script {
public:
    Required<joyStickController> _joystick{"_joystick"};
    Required<Node> maskImg{"maskImg"};
    /// 0: the pimple, 1: the bacteria, 2: the dropper germ.
    int toolCount = 0;
    /// Antiseptic, laser, dropper.
    std::array<Ref<WardTool>, 3> toolEnable;
    Required<Collider> _boxColl{"_boxColl"};
    Required<LaserTool> _laserTool{"_laserTool"};
    Required<Node> laserParent{"laserParent"};
    Required<Node> DropperGerm{"DropperGerm"};

    void laserGermParentEnable();
    void DropperGermEnable();
    void joystickEnable();

private:
    void onTriggerEnter(Collider& other) override;
};

/// Shows how many of the five germs are gone.
class BacteriaInfo : public Script {
public:
    static constexpr int kGerms = 5;

    Required<Text> t1{"t1"};

private:
    void onStart() override;
    void onAnimate() override;
};

} // namespace game
