/*
 * Keeps the reminders that are still to come in a JSON file in the data folder, and shows them
 * through a replaceable desktop once their time has come. Schedule, Remove and Update all take a
 * copy of the list from Scheduled, change it and give it back to WriteSchedule, which replaces
 * both the list in memory and the file. Update has to be called regularly: it first reports the
 * notifications that the player has activated, then shows and drops what is due. The last
 * activated one is kept in a file of its own, in the same format, for LastIntent to read.
 */
#include "engine/platform/local_notifications.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"

namespace engine {
namespace {

// What the static methods share within one run. The desktop is a simulated one until UseDesktop
// puts another in its place. An unset Schedule means that the file has not been read yet, while an
// empty list means that there are no reminders.
struct NotificationsState {
    std::shared_ptr<NotificationDesktop> Desktop = std::make_shared<SimulatedNotificationDesktop>();
    std::vector<NotificationChannel> Channels;
    Event<const LocalNotification&> OnActivated;
    /// The schedule as the data folder holds it, read at the first question.
    std::optional<std::vector<LocalNotification>> Schedule;
};

NotificationsState& State() {
    return PerRun<NotificationsState>();
}

std::filesystem::path PathOf(std::string_view fileName) {
    return Storage::DataFolder() / fileName;
}

// The time is written in UTC and turned back to local time in FromJson, so the file does not
// depend on the time zone it was written in.
nlohmann::json ToJson(const LocalNotification& notification) {
    return {{"id", notification.Id},
            {"title", notification.Title},
            {"body", notification.Body},
            {"smallIcon", notification.SmallIcon},
            {"largeIcon", notification.LargeIcon},
            {"group", notification.Group},
            {"data", notification.Data},
            {"deliveryTime", notification.DeliveryTime.ToUtc().ToIsoText()}};
}

/// A member's text; one that is there but not a text makes the whole entry unreadable.
std::optional<std::string> TextMember(const nlohmann::json& json, const char* key) {
    const auto member = json.find(key);
    if (member == json.end()) {
        return std::string();
    }
    return member->is_string() ? std::optional(member->get<std::string>()) : std::nullopt;
}

std::optional<LocalNotification> FromJson(const nlohmann::json& json) {
    const auto id = json.find("id");
    // The range is checked before the conversion, so 2147483648 makes the entry unreadable instead
    // of wrapping to a negative id. A number with a fraction part, even 3.0, is refused as well.
    if (id == json.end() || !id->is_number_integer() || *id < std::numeric_limits<int>::min() ||
        *id > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    LocalNotification notification{.Id = id->get<int>()};
    // A text that is missing stays empty, but one of another type loses the whole entry.
    for (const auto& [key, text] : {std::pair{"title", &notification.Title},
                                    {"body", &notification.Body},
                                    {"smallIcon", &notification.SmallIcon},
                                    {"largeIcon", &notification.LargeIcon},
                                    {"group", &notification.Group},
                                    {"data", &notification.Data}}) {
        std::optional<std::string> member = TextMember(json, key);
        if (!member) {
            return std::nullopt;
        }
        *text = std::move(*member);
    }
    const std::optional<std::string> deliveryText = TextMember(json, "deliveryTime");
    const std::optional<DateTime> delivery = deliveryText ? DateTime::FromIsoText(*deliveryText) : std::nullopt;
    if (!delivery) {
        return std::nullopt;
    }
    notification.DeliveryTime = delivery->ToLocal();
    return notification;
}

void WriteSchedule(const std::vector<LocalNotification>& notifications) {
    // Memory comes first, so this run goes by the new list even if the write fails.
    State().Schedule = notifications;
    WriteFile(PathOf(LocalNotifications::ScheduleFileName), ToText(notifications), FileAccess::Ordinary);
}

}  // namespace

std::string_view NameOf(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotRequested:
            return "NotRequested";
        case PermissionStatus::Allowed:
            return "Allowed";
        case PermissionStatus::Denied:
            return "Denied";
        case PermissionStatus::DeniedDontAskAgain:
            return "DeniedDontAskAgain";
        case PermissionStatus::RequestPending:
            return "RequestPending";
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    return "NotRequested";
}

std::string ToText(const std::vector<LocalNotification>& notifications) {
    nlohmann::json list = nlohmann::json::array();
    for (const LocalNotification& notification : notifications) {
        list.push_back(ToJson(notification));
    }
    // dump throws on a text that is not valid UTF-8, so every text in a notification must be
    // UTF-8.
    return list.dump(2);
}

std::vector<LocalNotification> NotificationsFromText(std::string_view text) {
    std::vector<LocalNotification> notifications;
    // With exceptions turned off, broken JSON gives a discarded value. That is not an array, so it
    // ends as an empty list.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        return notifications;
    }
    // The index goes up before it is used, so the log counts from 1. One bad entry does not cost
    // the others.
    for (std::size_t index = 0; const nlohmann::json& entry : list) {
        ++index;
        if (std::optional<LocalNotification> notification = entry.is_object() ? FromJson(entry) : std::nullopt) {
            notifications.push_back(std::move(*notification));
        } else {
            Log::Warning("Reminder {} of {} cannot be read, and is dropped", index, list.size());
        }
    }
    return notifications;
}

// Stands in for a real service: it records what it is given, and its flag lets a caller play a
// service that does not answer.
bool SimulatedNotificationDesktop::Show(const LocalNotification& notification) {
    if (!ServiceAnswers) {
        return false;
    }
    Shown.push_back(notification);
    return true;
}

bool SimulatedNotificationDesktop::HandOver(const LocalNotification& notification) {
    if (!HasServiceManager) {
        return false;
    }
    HandedOver.push_back(notification);
    return true;
}

PermissionStatus LocalNotifications::RequestPermission() {
    return Desktop().HasNotificationService() ? PermissionStatus::Allowed : PermissionStatus::Denied;
}

void LocalNotifications::InitializeChannels(std::vector<NotificationChannel> channels) {
    State().Channels = std::move(channels);
}

const std::vector<NotificationChannel>& LocalNotifications::Channels() {
    return State().Channels;
}

int LocalNotifications::Schedule(LocalNotification notification) {
    std::vector<LocalNotification> scheduled = Scheduled();
    // An id of 0 asks for a new one, one above the highest in use: beside 3 and 7 it becomes 8.
    // With an empty list, or with negative ids alone, it becomes 1. The id of a removed reminder
    // can therefore be given out again.
    if (notification.Id == 0) {
        int last = 0;
        for (const LocalNotification& kept : scheduled) {
            last = std::max(last, kept.Id);
        }
        notification.Id = last + 1;
    }
    // Scheduling under an id that is already there replaces that reminder, so ids stay unique.
    std::erase_if(scheduled, [&notification](const LocalNotification& kept) { return kept.Id == notification.Id; });
    scheduled.push_back(notification);
    WriteSchedule(scheduled);
    // The result is not used: the reminder stays in the schedule whether or not the desktop takes
    // it.
    Desktop().HandOver(notification);
    return notification.Id;
}

void LocalNotifications::CancelAll() {
    std::error_code ignored;
    std::filesystem::remove(PathOf(ScheduleFileName), ignored);
    // This sets an empty list rather than clearing the optional, so the next question does not go
    // back to the file, even if removing it failed.
    State().Schedule.emplace();
    Desktop().CancelHandedOver();
}

void LocalNotifications::Remove(int id) {
    std::vector<LocalNotification> scheduled = Scheduled();
    if (std::erase_if(scheduled, [id](const LocalNotification& kept) { return kept.Id == id; }) > 0) {
        WriteSchedule(scheduled);
    }
}

std::vector<LocalNotification> LocalNotifications::Scheduled() {
    std::optional<std::vector<LocalNotification>>& schedule = State().Schedule;
    if (!schedule) {
        const std::optional<std::string> text = ReadFile(PathOf(ScheduleFileName));
        schedule = text ? NotificationsFromText(*text) : std::vector<LocalNotification>{};
    }
    // Returned as a copy, so a caller can change its list without touching the shared one until
    // WriteSchedule.
    return *schedule;
}

void LocalNotifications::Update() {
    NotificationDesktop& desktop = Desktop();
    for (const LocalNotification& activated : desktop.TakeActivated()) {
        // The intent is stored before the event is raised, so a handler that asks for LastIntent
        // finds this notification.
        SetLastIntent(activated);
        State().OnActivated.Fire(activated);
    }
    if (!Storage::IsOpen()) {
        return;
    }
    std::vector<LocalNotification> scheduled = Scheduled();
    // The time is taken once for the whole pass. With a fresh time at each test, a reminder
    // falling due between the showing and the erasing would be dropped without having been shown.
    const DateTime now = DateTime::Now();
    const auto due = [&now](const LocalNotification& notification) { return notification.DeliveryTime <= now; };
    // Leaves early so that the file is not written again at each call.
    if (std::ranges::none_of(scheduled, due)) {
        return;
    }
    for (const LocalNotification& notification : scheduled) {
        if (due(notification) && !desktop.Show(notification)) {
            Log::Warning("The reminder {} could not be shown", notification.Id);
        }
    }
    // Whatever was due goes, including what could not be shown, so each reminder is tried once.
    std::erase_if(scheduled, due);
    WriteSchedule(scheduled);
}

// The file outlasts the run, so this may give a notification activated in an earlier one. It holds
// a list of one entry, and an unreadable entry counts as none.
std::optional<LocalNotification> LocalNotifications::LastIntent() {
    const std::optional<std::string> text = ReadFile(PathOf(IntentFileName));
    if (!text) {
        return std::nullopt;
    }
    std::vector<LocalNotification> intent = NotificationsFromText(*text);
    return intent.empty() ? std::nullopt : std::optional(intent.front());
}

void LocalNotifications::SetLastIntent(const LocalNotification& notification) {
    WriteFile(PathOf(IntentFileName), ToText({notification}), FileAccess::Ordinary);
}

Event<const LocalNotification&>& LocalNotifications::OnActivated() {
    return State().OnActivated;
}

NotificationDesktop& LocalNotifications::Desktop() {
    return *State().Desktop;
}

// The desktop must not be null, since Desktop dereferences it. A reference taken from Desktop
// earlier is good only while something else still owns the old one.
void LocalNotifications::UseDesktop(std::shared_ptr<NotificationDesktop> desktop) {
    State().Desktop = std::move(desktop);
}

SimulatedNotificationDesktop& LocalNotifications::Simulate() {
    auto desktop = std::make_shared<SimulatedNotificationDesktop>();
    // The reference is taken before the pointer is moved away. It stays valid while the shared
    // state owns this desktop, until another takes its place.
    SimulatedNotificationDesktop& simulated = *desktop;
    UseDesktop(std::move(desktop));
    return simulated;
}

}  // namespace engine
