#pragma once

#include "game/Prelude.h"

namespace game {

struct notificationListClass {
    std::string title;
    std::string content;
};

/// Keeps one reminder scheduled, a day after the player last left or came back, and daily after that.
class LOcalNotification : public Script {
public:
    static inline Ref<LOcalNotification> instanceNotification;

    std::vector<notificationListClass> Notifications;

    /// Cancels what is there and schedules a reminder with a message drawn at random.
    void reschedule();

private:
    static inline const ProcessState state{instanceNotification};

    void onCreate() override;
    void onAppPause(bool /*paused*/) override { reschedule(); }
};

} // namespace game
