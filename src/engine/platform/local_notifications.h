#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/date_time.h"

namespace engine {

/// Where a request for the right to show notifications stands.
enum class PermissionStatus { NotRequested = 0, Allowed = 1, Denied = 2, DeniedDontAskAgain = 3, RequestPending = 4 };

std::string_view NameOf(PermissionStatus status);

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
};

/// A reminder, as it is scheduled, shown and remembered. Icons are names of icons that come with the game.
struct LocalNotification {
    int Id = 0;
    std::string Title;
    std::string Body;
    std::string SmallIcon;
    std::string LargeIcon;
    /// The channel.
    std::string Group;
    std::string Data;
    DateTime DeliveryTime;
};

/// The desktop under the game's notifications: the session's notification service, and its user service manager.
class NotificationDesktop {
public:
    virtual ~NotificationDesktop() = default;

    /// Whether a notification service answers.
    virtual bool HasNotificationService() = 0;
    /// Shows it at once, with its action that opens the game. False when nothing took it.
    virtual bool Show(const LocalNotification& notification) = 0;
    /// The shown notifications whose action the player pressed since the last call.
    virtual std::vector<LocalNotification> TakeActivated() = 0;
    /// Whether a notification that this desktop showed is still on the screen.
    virtual bool IsShowing() = 0;
    /// Has the session's service manager show it at its time while the game is closed. False where there is none.
    virtual bool HandOver(const LocalNotification& notification) = 0;
    /// Takes back everything handed over.
    virtual void CancelHandedOver() = 0;
};

/// Answers as its fields say, and touches nothing outside the process.
class SimulatedNotificationDesktop final : public NotificationDesktop {
public:
    bool ServiceAnswers = true;
    bool HasServiceManager = false;
    std::vector<LocalNotification> Shown;
    std::vector<LocalNotification> HandedOver;

    /// Presses the action of a shown notification.
    void Click(const LocalNotification& notification) { _clicked.push_back(notification); }

    bool HasNotificationService() override { return ServiceAnswers; }
    bool Show(const LocalNotification& notification) override;
    std::vector<LocalNotification> TakeActivated() override { return std::exchange(_clicked, {}); }
    bool IsShowing() override { return !Shown.empty(); }
    bool HandOver(const LocalNotification& notification) override;
    void CancelHandedOver() override { HandedOver.clear(); }

private:
    std::vector<LocalNotification> _clicked;
};

/// The game's own local notifications: channels, the permission, a schedule kept in the data folder, and the
/// notification that opened the game. Due reminders are shown while the game runs, at each `Update`.
class LocalNotifications {
public:
    static constexpr std::string_view ScheduleFileName = "notifications.json";
    /// The last notification that opened the game, kept for later starts.
    static constexpr std::string_view IntentFileName = "notification_intent.json";

    /// "Allowed" when a notification service answers, else "Denied".
    static PermissionStatus RequestPermission();
    static void InitializeChannels(std::vector<NotificationChannel> channels);
    static const std::vector<NotificationChannel>& Channels();
    /// Keeps it, gives it an id when it has none, and hands it to the desktop. Returns the id.
    static int Schedule(LocalNotification notification);
    static void CancelAll();
    /// Takes one reminder off the schedule, as when it has been shown.
    static void Remove(int id);
    static std::vector<LocalNotification> Scheduled();
    /// Shows the reminders that have come due, and takes the presses of their actions.
    static void Update();
    /// The notification that opened the game, or nothing.
    static std::optional<LocalNotification> LastIntent();
    /// Records that this notification opened the game.
    static void SetLastIntent(const LocalNotification& notification);
    /// Raised when the player presses the action of a reminder shown while the game runs.
    static Event<const LocalNotification&>& OnActivated();

    static NotificationDesktop& Desktop();
    static void UseDesktop(std::shared_ptr<NotificationDesktop> desktop);
    /// Puts a new simulated desktop in place and returns it. A run starts with one.
    static SimulatedNotificationDesktop& Simulate();
};

/// The real desktop, over the session bus, and the user service manager when the session has one. Its reminders start
/// `program --remind DATA`.
std::shared_ptr<NotificationDesktop> MakeSessionNotificationDesktop(std::string applicationName, std::string program,
                                                                    bool useServiceManager);

/// Starts a program with these arguments, never through a shell. With `wait`, true when it exits with 0; else true
/// once it has started.
bool StartProgram(const std::vector<std::string>& arguments, bool wait);

/// Text forms of a notification, as the schedule keeps it.
std::string ToText(const std::vector<LocalNotification>& notifications);
std::vector<LocalNotification> NotificationsFromText(std::string_view text);

}  // namespace engine
