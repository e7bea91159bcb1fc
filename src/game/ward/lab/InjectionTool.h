#pragma once

#include "game/ward/WardTool.h"

#include <array>

namespace game {

class GameManagerScript;

/// The syringe of the two lab scenes. It is used twice: first it is filled with the patient's blood, then it gives
/// it away, either drop by drop to three reagent tubes (with the test tube) or all at once onto a glass slide.
/// Its plunger is worked by dragging on the syringe while it sits at its target.
class InjectionTool : public WardTool {
public:
    /// The plunger goes down (in the syringe's own axis) by this much for each drag event that moves the finger the
    /// right way, and the blood column changes by `kColumnStep`.
    static constexpr float kPlungerStep = 1.25F;
    static constexpr float kColumnStep = 0.01F;
    static constexpr float kSourceStep = 0.002F;
    /// The plunger is drawn back to here to fill the syringe, and pushed in to here to empty it.
    static constexpr float kFilledAt = -58;
    static constexpr float kEmptyAt = 40;
    /// Where it sits, pointing down, at each of its targets. The scene draws the targets to these.
    static constexpr Vec2 kAtStandBottle{-85, 460};
    static constexpr Vec2 kAtTestTube{0, 566};
    static constexpr Vec2 kAtGlass{-194, 207};
    static constexpr std::array<float, 3> kAtReagentX{-126, 8, 138};
    static constexpr float kAtReagentY = 535;

    Ref<GameManagerScript> _gameManager;
    Ref<Node> hint2, hint3, hint4;
    std::array<Ref<Node>, 3> tubehints;
    Ref<Node> nextToolHint;
    Required<Node> injectionHandle{"injectionHandle"};
    Required<Image> injectionHandleDrag{"injectionHandleDrag"};
    Required<Image> bloodInTestTube{"bloodInTestTube"};
    Required<Node> blood{"blood"};
    Ref<Node> bloodInGlass;
    std::array<Ref<Node>, 3> bloodDrop, bloodmix;
    /// Scene data: set where the blood comes from the patient's test tube.
    bool testTubeExistBool = false;
    /// The slide's trigger, off until the syringe is filled.
    Ref<Collider> glass;
    /// Its picture in the tray, which shows whether it holds blood: empty, then filled.
    Ref<Image> trayPicture;
    std::array<Picture, 2> trayPictures;

    int count = 0;
    int BloodTubeNo = -1;
    /// Whether the slide takes the syringe.
    int on = 0;
    bool injectionHandleBool = false;
    bool injectionfillBool = false;
    bool injectionInsertBool = false;
    bool bloodDropBool = false;
    bool toolUseFirst = true;
    bool isInTesting = false;

    /// Arms it without a pulse or a hint: the scene shows the way.
    void canMoveEnable() override;
    void injectionFillingDrag();
    void pointerDownDrop();
    void EnableTween() { setPulsing(true); }

private:
    void onStart() override;
    void pickUp() override;
    void readyAgain() override;
    void onTriggerEnter(Collider& other) override;

    /// Takes the syringe off the finger onto `target`.
    void settle(Collider& target);
    void turn(float degrees, Seconds time) { tween::rotateTo(node(), degrees, {.time = time}); }
    void startPlunger();
    Routine pop();
    Routine fillDone();
    Routine returnAfterFill();
    Routine hintDelay();
    Routine drop(int tube);
    Routine emptyDone();
    void showFilledInTray(bool filled) const;

    Vec2 lastTouchPosition{0, 0};
};

} // namespace game
