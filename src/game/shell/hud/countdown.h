#pragma once

#include "game/Prelude.h"

namespace game {

/// The level timer and its time-up popup. The time carries over from scene to scene, and only scenes that hold one
/// of these count it down.
class countdown : public Script {
public:
    static constexpr float kFullTime = 180;
    static constexpr float kClockX = 246;
    /// In seconds.
    static inline float time = kFullTime;

    Required<Text> timerText{"timerText"};
    Required<Node> clock{"clock"};
    Required<Node> PopupParent{"PopupParent"};
    Required<Node> Popupchild{"Popupchild"};
    /// The scene's joystick, if it has one.
    Ref<Node> touchControlsGO;

    bool timeUp = false;
    std::string timerrewarded;

    /// Call when a level's last step is done: its clock stops, so that time-up never opens over the praise.
    static void levelFinished();
    static std::string TimeDisplayUpdate(float totalSeconds);

    void rewarded();
    void rewardvideosucuess();
    void rewardedfail() { log::debug("Rewarded failed from +60 secs"); }

private:
    static inline const ProcessState state{time};

    void onStart() override;
    void onFrame() override { CountTimer(); }
    void CountTimer();
    void closePopup();

    float speed = 0;
    bool hidTouchControls_ = false;
    bool finished_ = false;
};

} // namespace game
