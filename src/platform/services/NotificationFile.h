#pragma once

#include "engine/host/Notifications.h"

#include <filesystem>
#include <vector>

namespace platform {

/// Keeps the scheduled reminders in notifications.json in the data folder. Nothing delivers them while the game is
/// closed: the file shows what a phone would be asked to do.
class NotificationFile final : public engine::Notifications {
public:
    explicit NotificationFile(const std::filesystem::path& folder) : file_(folder / "notifications.json") {}

    void cancelAll() override;
    void registerChannel(const engine::NotificationChannel& channel) override;
    void schedule(const engine::Notification& notification) override;

    const std::vector<engine::Notification>& scheduled() const { return scheduled_; }

private:
    void save() const;

    std::filesystem::path file_;
    std::vector<engine::NotificationChannel> channels_;
    std::vector<engine::Notification> scheduled_;
};

} // namespace platform
