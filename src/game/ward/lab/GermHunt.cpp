/*
 * Runs the hunt by passing control between the stick and the tools. While the stick is on, each
 * frame may move the magnifier; when its trigger meets a germ of the current stage, steering stops
 * and that stage's tool is brought in. The tools later call back to raise the stage and to switch
 * steering on again. The count on screen is read from a static that the tools raise.
 */
#include "game/ward/lab/GermHunt.h"

#include "game/services/AdsController.h"
#include "game/shell/hud/countdown.h"
#include "game/shell/sound/SoundController.h"
#include "game/ward/lab/GermTools.h"

#include <algorithm>

namespace game {

void GamePlay3Manager::onStart() { showSceneBanner("ad will be here as smart banner gameplay3Manager"); }

Routine GamePlay3Manager::openPopup() {
    // The hunt is over: time-up must not open over its praise.
    countdown::levelFinished();
    co_await wait(0.5s);
    wardSound().PlayPopUp();
    finalPopup->show();
}

bool MagnifierSteering::steer() {
    Node& lens = *maskImage;
    const Vec2 at = lens.position;
    const float across = Controller->axis("Horizontal");
    const float upDown = Controller->axis("Vertical");
    Vec2 push{0, 0};
    if (across > kDeadZone && at.x < kRight)
        push.x = 1;
    else if (across < -kDeadZone && at.x > kLeft)
        push.x = -1;
    if (upDown > kDeadZone && at.y < kTop)
        push.y = 1;
    else if (upDown < -kDeadZone && at.y > kBottom)
        push.y = -1;
    if (push == Vec2(0, 0)) return false;
    // Along its own axes, by a step of the world's measure.
    const Affine toWorld = lens.toWorld();
    // Subtracting the transformed origin leaves the axis without the node's position; dividing by
    // its length drops the scale, so kStep stays a world distance.
    const Vec2 xAxis = transformPoint(toWorld, {1, 0}) - transformPoint(toWorld, {0, 0});
    const Vec2 yAxis = transformPoint(toWorld, {0, 1}) - transformPoint(toWorld, {0, 0});
    const auto unit = [](Vec2 axis) { return axis / length(axis); };
    lens.setWorldPosition(lens.worldPosition() + (unit(xAxis) * push.x + unit(yAxis) * push.y) * kStep);
    return true;
}

void joyStickController::onFrame() {
    // With the stick off, steer() is not called at all, so the magnifier stays put and the sound
    // stops too.
    sound = isJoyStickEnable && steer();
    wardSound().ScopeMovement(sound);
}

void SteerHint::onAnimate() {
    // Pushing against an edge counts as standing still, since steer() then reports no move. One
    // moving frame sets the time back to zero.
    still_ = stick->isJoyStickEnable && !stick->sound ? still_ + Seconds(frameTime()) : Seconds(0);
    hint->setShown(still_ >= kPatience);
}

void maskCollideWithGerms::onTriggerEnter(Collider& other) {
    struct Find {
        const char* germ;
        int stage;
        bool alert;
        /// 0 leaves the laser as it is.
        int bacterium;
        Vec2 magnifier;
        float toolX;
    };
    static constexpr std::array<Find, 5> kFinds{{
        {"pimple", 0, false, 0, {-177, 0}, 130},
        {"bacteria1", 1, true, 1, {-30, 137}, 150},
        {"bacteria2", 1, true, 2, {0, 374}, 150},
        {"bacteria3", 1, true, 3, {-74, -199}, 150},
        {"dropperGerm", 2, false, 0, {-163, 135}, 150},
    }};
    // Name and stage must both fit: bacteria2 touched at stage 0 is ignored, while at stage 1 it
    // sets the laser to 2 and slides it to x 150.
    const auto* const find = std::ranges::find_if(
        kFinds, [&](const Find& row) { return other.name() == row.germ && row.stage == toolCount; });
    if (find == kFinds.end()) return;

    if (find->alert) wardSound().PlayBacteriaAlert();
    if (find->bacterium != 0) _laserTool->currentBacteria = find->bacterium;
    _joystick->isJoyStickEnable = false;
    // Off together with the stick, so that no other germ is found while the tool works;
    // joystickEnable turns both on again.
    _boxColl->disable();
    const TweenOptions glide{.time = 0.3s, .ease = Ease::Linear};
    tween::moveTo(*maskImg, find->magnifier, glide);
    WardTool& tool = *toolEnable.at(toolCount);
    tween::moveToX(tool.node(), find->toolX, glide);
    tool.canMoveEnable();
}

void maskCollideWithGerms::laserGermParentEnable() {
    ++toolCount;
    laserParent->show();
}

void maskCollideWithGerms::DropperGermEnable() {
    ++toolCount;
    DropperGerm->show();
}

void maskCollideWithGerms::joystickEnable() {
    _joystick->isJoyStickEnable = true;
    _boxColl->enable();
}

void BacteriaInfo::onStart() {
    // The count is static, so it is cleared before the first text is written.
    GermTool::remainingBacteria = 0;
    onAnimate();
}

void BacteriaInfo::onAnimate() { t1->text = fmt::format("{0}/{1}", GermTool::remainingBacteria, kGerms); }

} // namespace game
