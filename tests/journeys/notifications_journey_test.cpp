/*
 * Checks when the game's reminders are scheduled, shown and answered, on a simulated notification
 * desktop and a clock set by the test. The fixture's _prepare sets the clock and creates the
 * desktop, so _desktop is null before the first launch and must be read again after each one.
 * Tests let more than a second of game time pass before they look, because scheduling and return
 * events wait that long.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/platform/local_notifications.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/services/notifications/notification_service.h"
#include "harness/game_journey.h"

namespace plonx {
namespace {

using testing::ElementsAre;

/// A Monday.
constexpr CalendarTime FirstStart{.Year = 2031, .Month = 1, .Day = 6, .Hour = 21};

class NotificationsJourney : public GameJourney {
protected:
    NotificationsJourney() {
        _prepare = [this] {
            // The date is meant as local time and Describe converts back to local, so the expected
            // texts hold in any time zone.
            Time::SetUtcTicks(DateTime(_clock, DateTimeKind::Local).ToUtc().Ticks());
            _desktop = &LocalNotifications::Simulate();
        };
    }

    // Joins all compared fields into one line, so that a failed comparison prints a readable
    // reminder.
    static std::string Describe(const LocalNotification& reminder) {
        return fmt::format("{} | {} | {} {} {} | {} | {}", reminder.Title, reminder.Body, reminder.SmallIcon,
                           reminder.LargeIcon, reminder.Group, reminder.Data,
                           reminder.DeliveryTime.ToLocal().Format("%a %Y-%m-%d %H:%M"));
    }

    static std::vector<std::string> Describe(const std::vector<LocalNotification>& reminders) {
        std::vector<std::string> described;
        for (const LocalNotification& reminder : reminders) {
            described.push_back(Describe(reminder));
        }
        return described;
    }

    // Read at each launch, so a test that changes it moves the next start to another day.
    CalendarTime _clock = FirstStart;
    SimulatedNotificationDesktop* _desktop = nullptr;
};

// Counted from Monday 21:00, both times lie twenty minutes short of three and of seven full days.
// The bare 3 and 7 are the data that returns in the push_return events.
const std::vector<std::string> Reminders = {
    "hurry, the ufo🛸 | is waiting for you!👽👽👽 | defaultsmallicon d3big game_channel0 | 3 | Thu 2031-01-09 20:40",
    "🕹🎮try direct control🎮🕹 | for heroes🏃, transport🚘 and ufo🛸 | defaultsmallicon d7big game_channel0 | 7 | "
    "Mon 2031-01-13 20:40",
};

TEST_F(NotificationsJourney, TheFirstStartSchedulesTwoRemindersOnceAfterASecondOfGameTime) {
    Launch();
    _desktop->HasServiceManager = true;
    _player.Wait(0.5f);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    _player.Wait(1);
    EXPECT_THAT(Describe(LocalNotifications::Scheduled()), testing::ElementsAreArray(Reminders));
    EXPECT_THAT(Describe(_desktop->HandedOver), testing::ElementsAreArray(Reminders));
    EXPECT_TRUE(FileExists(Storage::DataFolder() / LocalNotifications::ScheduleFileName));
    EXPECT_EQ(_events.Count("push_allowed:y"), 1);
    EXPECT_EQ(LocalNotifications::Channels().at(0).Name, "Default Game Channel");

    // The second start, on the Tuesday, leaves them as they are.
    _clock.Day = 7;
    Launch();
    _desktop->HasServiceManager = true;
    _player.Wait(2);
    EXPECT_THAT(Describe(LocalNotifications::Scheduled()), testing::ElementsAreArray(Reminders));
    // This desktop is new since the second launch, so an empty list means that nothing was handed
    // over again.
    EXPECT_TRUE(_desktop->HandedOver.empty());
    EXPECT_TRUE(_desktop->Shown.empty());
    EXPECT_EQ(_events.Count("push_allowed:y"), 1);
}

TEST_F(NotificationsJourney, WithoutANotificationServiceThePermissionIsDeniedAndTheRemindersAreKept) {
    // Keeps a copy of the fixture's function and calls it first, since it creates the desktop that
    // the next line changes.
    _prepare = [this, prepare = _prepare] {
        prepare();
        _desktop->ServiceAnswers = false;
    };
    Launch();
    _player.Wait(1.5f);
    EXPECT_EQ(_events.Count("push_allowed:n"), 1);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2u);
}

TEST_F(NotificationsJourney, AReminderShownWhileTheGameRunsBringsThePlayerBackOnThatStartAndEveryLater) {
    Launch();
    _player.Wait(1.5f);
    // One minute after the first reminder is due, and days before the second.
    Time::SetUtcTicks(
        DateTime({.Year = 2031, .Month = 1, .Day = 9, .Hour = 20, .Minute = 41}, DateTimeKind::Local).ToUtc().Ticks());
    _player.RunFrames(2);
    ASSERT_EQ(_desktop->Shown.size(), 1u);
    EXPECT_EQ(Describe(_desktop->Shown[0]), Reminders[0]);
    EXPECT_THAT(Describe(LocalNotifications::Scheduled()), ElementsAre(Reminders[1]));
    // Being shown does not count as a return; the click below does.
    EXPECT_EQ(_events.Count("push_return:3"), 0);

    _desktop->Click(_desktop->Shown[0]);
    _player.RunFrames(2);
    EXPECT_EQ(_events.Count("push_return:3"), 1);
    // Each further start sends the event once more, so the total equals the number of the start.
    for (int start = 2; start <= 3; ++start) {
        Launch();
        _player.Wait(1.5f);
        EXPECT_EQ(_events.Count("push_return:3"), start);
    }
}

TEST_F(NotificationsJourney, AStartFromAReminderSendsItsReturn) {
    // The first start already happened; the reminder of the seventh day opened this one.
    Launch();
    _player.Wait(1.5f);
    // The second scheduled reminder carries the 7, which must come back in the event.
    LocalNotifications::SetLastIntent(LocalNotifications::Scheduled().at(1));
    Launch();
    _player.Wait(0.5f);
    EXPECT_EQ(_events.Count("push_return:7"), 0);
    _player.Wait(1);
    EXPECT_EQ(_events.Count("push_return:7"), 1);
}

}  // namespace
}  // namespace plonx
