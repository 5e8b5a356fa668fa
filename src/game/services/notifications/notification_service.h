#pragma once

#include <string>

#include "engine/platform/local_notifications.h"
#include "game/common/prelude.h"

namespace plonx {

/// Schedules the two reminders that bring the player back three and seven days after the first start, asks for the
/// right to show them once, and reports the permission and every return through a reminder.
class NotificationService final : public Component {
public:
    /// When present, the permission is not asked. Nothing in the game writes it.
    static constexpr const char* NotificationRequestKey = "NotificationRequestKey";
    static constexpr const char* DefaultSmallIconKey = "defaultsmallicon";
    static constexpr const char* D3BigIconKey = "d3big";
    static constexpr const char* D7BigIconKey = "d7big";
    static constexpr const char* ChannelId = "game_channel0";
    /// 1 once the reminders are scheduled.
    static constexpr const char* _notificationScheduledKey = "NotificationServicenotificationScheduledKey";

    static void ScheduleNotification(const std::string& title, const std::string& body, const DateTime& deliveryTime,
                                     const std::string& smallIcon, const std::string& largeIcon,
                                     const std::string& data);
    /// Reports a return through the notification that opened the game, if there is one.
    static void DebugLastNotificationIntent();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Routine StartRoutine();
    Routine RequestNotificationPermission(PermissionStatus status);
    static void OnActivated(const LocalNotification& notification);
};

}  // namespace plonx
