/*
 * Replaces the scheduled reminder whenever the app is paused or resumed. The first instance fills
 * the message list as it is created and lives on across scenes; reschedule then draws one message,
 * clears the old reminders and schedules a daily one.
 */
#include "game/services/LOcalNotification.h"

#include "game/services/EmojiList.h"

namespace game {
namespace {

constexpr int kHighImportance = 4;
constexpr std::chrono::hours kOneDay{24};

const NotificationChannel kChannel{.id = "channel_id",
                                   .name = "Default Channel",
                                   .description = "Generic notifications",
                                   .importance = kHighImportance};

std::vector<notificationListClass> messages() {
    using E = EmojiList;
    // Each entry is a title and its text. reschedule takes the range of its draw from the size of
    // the list, so a new entry needs no other change.
    return {
        {fmt::format("Hurry Up Zuduzu! {}", E::_manDoc), fmt::format("Your patients are waiting! {}", E::_tempFace)},
        {fmt::format("{} It's Vaccine time! {}", E::_injection, E::_womenDoc),
         fmt::format("Vaccine as many patients as you can! {}", E::_maskFace)},
        {fmt::format("New ER Case! {}{}", E::_amblunce, E::_maskFace),
         fmt::format("Perform Blood Test for Diagnosis {}{}", E::_injection, E::_womenDoc)},
    };
}

} // namespace

void LOcalNotification::onCreate() {
    node().keepAcrossScenes();
    if (instanceNotification) return remove();
    instanceNotification = this;
    Notifications = messages();
}

void LOcalNotification::reschedule() {
    const auto& drawn =
        Notifications.at(static_cast<std::size_t>(world().chance.below(0, static_cast<int>(Notifications.size()))));
    engine::Notifications& system = world().host.services.notifications;
    // Cancelling first keeps a single reminder: leaving at 10:00 and returning at 10:05 moves it
    // from 10:00 to 10:05 on the next day.
    system.cancelAll();
    // Registered before the reminder that refers to it by id.
    system.registerChannel(kChannel);
    system.schedule({.title = drawn.title,
                     .text = drawn.content,
                     .smallIcon = "icon_0",
                     .largeIcon = "icon_1",
                     .channel = kChannel.id,
                     .fireAt = std::chrono::system_clock::now() + kOneDay,
                     .repeatEvery = kOneDay});
    log::debug("the reminder is set for a day from now");
}

} // namespace game
