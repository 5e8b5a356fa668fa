/*
 * Reports how the player returned and schedules two reminders, once per set of saved preferences.
 * Start subscribes to activations and launches StartRoutine, which reports the permission and the
 * opening notification on each start, then stops early if the saved mark is 1. Otherwise it
 * creates the channel, clears old notifications, schedules the reminders and saves the mark. The
 * data string given to a reminder comes back on its activation and goes to analytics.
 */
#include "game/services/notifications/notification_service.h"

#include "engine/storage/preferences.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/vmr/vmr_events_helper.h"

namespace plonx {
namespace {

constexpr int ReminderHour = 20;
constexpr int ReminderMinute = 40;

/// 20:40 on the local calendar day that comes this many days after the day of `from`.
DateTime ReminderTime(const DateTime& from, int days) {
    // Only the local date is kept, so a start at 00:10 and one at 23:50 on the same day give the
    // same reminder time.
    const CalendarTime today = from.ToLocal().Calendar();
    // The days are added in UTC, where each day has the same length, so a clock change cannot
    // shift the date. Month ends work out too: January 30 plus 3 days is February 2.
    const CalendarTime day = DateTime({.Year = today.Year, .Month = today.Month, .Day = today.Day}, DateTimeKind::Utc)
                                 .AddTicks(std::int64_t{days} * DateTime::TicksPerDay)
                                 .Calendar();
    return DateTime(
        {.Year = day.Year, .Month = day.Month, .Day = day.Day, .Hour = ReminderHour, .Minute = ReminderMinute},
        DateTimeKind::Local);
}

}  // namespace

void NotificationService::ScheduleNotification(const std::string& title, const std::string& body,
                                               const DateTime& deliveryTime, const std::string& smallIcon,
                                               const std::string& largeIcon, const std::string& data) {
    LocalNotifications::Schedule({.Title = title,
                                  .Body = body,
                                  .SmallIcon = smallIcon,
                                  .LargeIcon = largeIcon,
                                  .Group = ChannelId,
                                  .Data = data,
                                  .DeliveryTime = deliveryTime});
}

void NotificationService::DebugLastNotificationIntent() {
    if (const std::optional<LocalNotification> intent = LocalNotifications::LastIntent()) {
        AnalyticsManager::SwitchingToTheGameViaLocalNotification(intent->Data);
        Log::Info("NotificationService intend data || {} || id {}", intent->Data, intent->Id);
    }
}

void NotificationService::Start() {
    // Subscribed before the routine begins, so an activation during its first second is not
    // missed.
    LocalNotifications::OnActivated().Subscribe(this, &NotificationService::OnActivated);
    StartRoutine();
}

void NotificationService::Update() {
    LocalNotifications::Update();
}

void NotificationService::OnDestroy() {
    // Matches the subscription in Start, so the event keeps no entry for a destroyed component.
    LocalNotifications::OnActivated().Unsubscribe(Owner(this));
}

void NotificationService::OnActivated(const LocalNotification& notification) {
    AnalyticsManager::SwitchingToTheGameViaLocalNotification(notification.Data);
    Log::Info("NotificationService intend data || {} || id {}", notification.Data, notification.Id);
}

Routine NotificationService::StartRoutine() {
    co_await Seconds(1);
    const PermissionStatus status = LocalNotifications::RequestPermission();
    // Sent before the early return below, so it goes out on each start; a pending answer counts as
    // not allowed.
    VMREventsHelper::SendPushNotificationAllowed(status == PermissionStatus::Allowed);
    // A reminder may have opened any start, not only the first.
    DebugLastNotificationIntent();
    if (Preferences::GetInt(_notificationScheduledKey) == 1) {
        Log::Info("NotificationService Scheduled");
        co_return;
    }
    if (!Preferences::HasKey(NotificationRequestKey)) {
        Log::Info("NotificationService try get permission");
        co_await RequestNotificationPermission(status);
    }
    // Read once so that both reminders count from the same day, even around midnight.
    const DateTime now = DateTime::Now();
    // Comes before scheduling because both reminders name this channel as their group.
    LocalNotifications::InitializeChannels(
        {{.Id = ChannelId, .Name = "Default Game Channel", .Description = "Generic notifications"}});
    // Removes reminders left by a run that ended before the mark was saved, which would otherwise
    // appear twice.
    LocalNotifications::CancelAll();
    ScheduleNotification("hurry, the ufo🛸", "is waiting for you!👽👽👽", ReminderTime(now, 3), DefaultSmallIconKey,
                         D3BigIconKey, "3");
    ScheduleNotification("🕹🎮try direct control🎮🕹", "for heroes🏃, transport🚘 and ufo🛸", ReminderTime(now, 7),
                         DefaultSmallIconKey, D7BigIconKey, "7");
    // Saved last, so a run that stops earlier schedules again at the next start.
    Preferences::SetInt(_notificationScheduledKey, 1);
}

Routine NotificationService::RequestNotificationPermission(PermissionStatus status) {
    while (status == PermissionStatus::RequestPending) {
        co_await NextFrame();
    }
    AnalyticsManager::LogPushNotificationAllowed(status == PermissionStatus::Allowed);
    Log::Info("NotificationService permission status {}", NameOf(status));
}

}  // namespace plonx
