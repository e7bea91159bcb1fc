#pragma once

#include <chrono>
#include <string>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    /// 4 is high.
    int importance = 0;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;
    std::chrono::system_clock::time_point fireAt;
    std::chrono::hours repeatEvery{0};
};

/// Reminders that the system gives the player while the game is away. This base class forgets them.
class Notifications {
public:
    virtual ~Notifications() = default;
    /// The scheduled ones and those on display.
    virtual void cancelAll() {}
    /// Registering one again changes nothing.
    virtual void registerChannel(const NotificationChannel& /*channel*/) {}
    virtual void schedule(const Notification& /*notification*/) {}
};

} // namespace engine
