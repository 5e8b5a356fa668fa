/*
 * Checks the calendar of daily rewards: when the next day may be collected, what a collection
 * opens, and how the register file is written and read. Services are built directly over Calendar
 * and read the register file, so a second service in one test stands for a later scene that knows
 * the earlier collections. Time passes mainly through SetClock and MoveClock, and Collect waits
 * until the file is written, so that the next service reads a complete one.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/injection/container.h"
#include "engine/scene/scene.h"
#include "engine/storage/date_time.h"
#include "engine/storage/files.h"
#include "game/ads/daily/daily_reward_service.h"
#include "game/ads/tickets/skip_it_provider.h"
#include "game/objects/catalogue/object_data.h"
#include "support/player.h"

namespace plonx {
namespace {

using testing::ElementsAre;

/// Days 0 to 3: an object, two rays on day 1, and three entries on day 2.
std::shared_ptr<DailyRewardHolder> Calendar() {
    auto holder = std::make_shared<DailyRewardHolder>();
    holder->RewardEntries = {
        {0, "ufo", RewardType::Object}, {1, "ufoLaser", RewardType::ObjectFunction}, {2, "chicken", RewardType::Object},
        {2, "cow", RewardType::Object}, {2, "area51", RewardType::Parallax},         {3, "babies", RewardType::Object},
    };
    for (int day = 0; day < 4; ++day) {
        // Each day has one sprite however many entries it has, and only day 3 is marked as the
        // last.
        holder->RewardSprites.push_back({.Id = day, .Title = "Day", .IsFinal = day == 3});
    }
    return holder;
}

ObjectData Object(std::string id) {
    ObjectData data;
    data.Id = std::move(id);
    return data;
}

class DailyRewardTest : public testing::Test {
protected:
    /// Sets the wall clock, which runs in universal time here as on the machines that run the tests.
    static void SetClock(const CalendarTime& time) { Time::SetUtcTicks(DateTime(time, DateTimeKind::Utc).Ticks()); }
    static void MoveClock(double seconds) {
        Time::SetUtcTicks(Time::UtcTicks() + static_cast<std::int64_t>(seconds * DateTime::TicksPerSecond));
    }
    // UnlockNext returns a task that ends with the writing of the file. Without the wait, a check
    // of the file could come too early.
    void Collect(DailyRewardService& service) { player.Await(service.UnlockNext()); }
    // A missing file reads as empty text, so a failed write shows up as a failed comparison.
    static std::string File() { return ReadFile(DailyRewardService::RegisterFilePath()).value_or(""); }

    Player player{{.Start = [] {}}};
};

TEST_F(DailyRewardTest, AFreshProfileMayCollectTheFirstDayAtOnceAndCollectingStampsTodayAtOneMinutePastMidnight) {
    SetClock({2031, 5, 4, 10, 0, 0});
    DailyRewardService service(Calendar());
    EXPECT_TRUE(service.IsToday(0));
    EXPECT_TRUE(service.IsTomorrow(1));
    EXPECT_TRUE(service.HaveUnlockingItem());
    EXPECT_EQ(service.TimeToNextReward(false), "00:00:00");
    EXPECT_FALSE(service.IsItemUnlocked(Object("ufo")));
    // The calendar locks only the objects it lists, so an object outside it is open from the
    // start. An id given as text follows the opposite rule: below, an unlisted function counts as
    // locked.
    EXPECT_TRUE(service.IsItemUnlocked(Object("crate")));
    EXPECT_FALSE(service.IsItemUnlocked(std::string_view("ufoLaser")));
    EXPECT_FALSE(service.IsItemUnlocked(std::string_view("unlisted function")));

    // The task is kept and not awaited yet, so that the checks see the state between the change in
    // memory and the end of the write.
    Task<> written = service.UnlockNext();
    // The register changes before the file is written.
    EXPECT_TRUE(service.IsItemUnlocked(0));
    EXPECT_TRUE(service.IsItemUnlocked(Object("ufo")));
    player.Await(written);
    // The stamp is in seconds since 1970 and holds 00:01 of the day of collection, not the 10:00
    // at which it was collected.
    const std::int64_t seconds = (DateTime({2031, 5, 4, 0, 1, 0}, DateTimeKind::Utc).Ticks() -
                                  DateTime({1970, 1, 1}, DateTimeKind::Utc).Ticks()) /
                                 DateTime::TicksPerSecond;
    EXPECT_EQ(File(),
              fmt::format(R"({{"RewardEntries":[{{"Id":0,"ItemID":"ufo","RewardType":0}}],"Seconds":{}}})", seconds));
    EXPECT_FALSE(service.HaveUnlockingItem());
    // The wall clock runs on while the file is written.
    EXPECT_THAT(service.TimeToNextReward(false), testing::MatchesRegex("14h:[01]m:[0-9]+s"));
    // Day 0 remains today after it has been collected. The days move on only when the next reward
    // is due, as the next test shows.
    EXPECT_TRUE(service.IsToday(0));
    EXPECT_TRUE(service.IsTomorrow(1));
}

TEST_F(DailyRewardTest, TheNextDayIsDueAfterOneMinutePastTheNextMidnightAndMissedDaysGiveOnlyOne) {
    SetClock({2031, 5, 4, 23, 59, 0});
    {
        DailyRewardService service(Calendar());
        Collect(service);
        // Collected at 23:59, the stamp is 00:01 of that same day and the next reward is due at
        // 00:01 of the following one. A minute later it is 00:00, still too early; 61 seconds more
        // make it 00:01:01.
        MoveClock(60);
        EXPECT_FALSE(service.HaveUnlockingItem());
        MoveClock(61);
        EXPECT_TRUE(service.HaveUnlockingItem());
        EXPECT_TRUE(service.IsToday(1));
        EXPECT_TRUE(service.IsTomorrow(2));
    }
    // Five days later, in a new scene, one day is due: the next, and no more.
    MoveClock(5 * 86400);
    DailyRewardService service(Calendar());
    EXPECT_TRUE(service.HaveUnlockingItem());
    Collect(service);
    // The new stamp is the day of this collection, not one day after the old one, so the five
    // missed days do not add up to more rewards.
    EXPECT_FALSE(service.HaveUnlockingItem());
    EXPECT_TRUE(service.IsItemUnlocked(std::string_view("ufoLaser")));
    EXPECT_FALSE(service.IsItemUnlocked(2));
}

TEST_F(DailyRewardTest, ADayOfSeveralEntriesOpensThemAllAndTheLastDayEndsTheCalendar) {
    SetClock({2031, 5, 4, 10, 0, 0});
    DailyRewardService service(Calendar());
    for (int day = 0; day < 3; ++day) {
        Collect(service);
        // A full day in each round makes the next reward due, because the due time is the same
        // minute of every day.
        MoveClock(86400);
    }
    // Days 0 and 1 have one entry each and day 2 has three, so three collections record five.
    EXPECT_EQ(service.Register().RewardEntries.size(), 5u);
    EXPECT_TRUE(service.IsItemUnlocked(Object("cow")));
    EXPECT_TRUE(service.IsParallaxUnlocked("area51"));
    EXPECT_FALSE(service.IsParallaxUnlocked("babies"));
    // The opening index is the number of the day, and an id outside the calendar gives -1.
    EXPECT_EQ(service.GetOpeningIndex("babies"), 3);
    EXPECT_EQ(service.GetOpeningIndex("crate"), -1);
    Collect(service);
    EXPECT_TRUE(service.CollectedAll());
    EXPECT_FALSE(service.HaveUnlockingItem());
    // The countdown goes on for a day after the last reward and then reads zero, but nothing
    // becomes collectable, so a zero here does not mean that a reward waits.
    EXPECT_NE(service.TimeToNextReward(true), "00:00:00");
    MoveClock(86400);
    EXPECT_EQ(service.TimeToNextReward(true), "00:00:00");
    EXPECT_FALSE(service.HaveUnlockingItem());
}

TEST_F(DailyRewardTest, ATicketCollectsTheNextDay) {
    Container& services = Scenes::Persistent().Services();
    services.Bind<SkipItProvider>();
    services.Resolve<SkipItProvider>().AddSkipIt(2);
    DailyRewardService service(Calendar());
    // This gives the service access to the ticket provider. Tests that spend no tickets do without
    // it.
    service.Construct(services);
    service.SkipItUnlock();
    // No wait is needed, because the register changes before the file is written.
    EXPECT_TRUE(service.IsItemUnlocked(0));
    EXPECT_EQ(services.Resolve<SkipItProvider>().SkipCount(), 1);
}

TEST_F(DailyRewardTest, AGapInTheDaysStopsTheCalendarThereAndLeavesTheRewardDue) {
    SetClock({2031, 5, 4, 10, 0, 0});
    auto holder = Calendar();
    // Without its only entry day 1 is empty, while days 2 and 3 still have theirs.
    std::erase_if(holder->RewardEntries, [](const RewardEntry& entry) { return entry.Id == 1; });
    DailyRewardService service(holder);
    Collect(service);
    MoveClock(86400);
    // Taken before the failed collection, to show that it does not move the stamp. A moved stamp
    // would put the reward off by a day although nothing had been given.
    const std::int64_t seconds = service.Register().Seconds;
    Collect(service);
    // The service does not jump over the gap to day 2: the register still holds only the ufo.
    EXPECT_EQ(service.Register().RewardEntries.size(), 1u);
    EXPECT_EQ(service.Register().Seconds, seconds);
    EXPECT_TRUE(service.HaveUnlockingItem());
}

TEST_F(DailyRewardTest, CollectionsAfter2038KeepTheirSecondsInTheSameFileForm) {
    SetClock({2040, 3, 1, 12, 0, 0});
    {
        DailyRewardService service(Calendar());
        Collect(service);
    }
    const std::int64_t seconds = (DateTime({2040, 3, 1, 0, 1, 0}, DateTimeKind::Utc).Ticks() -
                                  DateTime({1970, 1, 1}, DateTimeKind::Utc).Ticks()) /
                                 DateTime::TicksPerSecond;
    // Makes sure that the date really needs more than 32 bits, since the test would prove nothing
    // otherwise.
    ASSERT_GT(seconds, std::int64_t{INT32_MAX});
    EXPECT_THAT(File(), testing::EndsWith(fmt::format(R"("Seconds":{}}})", seconds)));
    // Read again, the stamp is the day of the collection, so only the next day waits, and only from tomorrow.
    DailyRewardService service(Calendar());
    EXPECT_FALSE(service.HaveUnlockingItem());
    MoveClock(86400);
    EXPECT_TRUE(service.HaveUnlockingItem());
    Collect(service);
    EXPECT_THAT(File(), testing::HasSubstr(R"({"Id":1,"ItemID":"ufoLaser","RewardType":1})"));
}

TEST_F(DailyRewardTest, TheFileIsReadIgnoringCaseAndADamagedOneCountsAsNothingCollected) {
    SetClock({2031, 5, 4, 10, 0, 0});
    // The accepted texts differ from the written form only in letter case or by an unknown member.
    // A missing or empty list, an id of the wrong type or below zero, a cut-off text and an empty
    // file all count as nothing collected.
    const struct {
        std::string Text;
        bool Collected;
    } cases[] = {
        {R"({"rewardentries":[{"id":0,"itemid":"ufo","rewardtype":0}],"seconds":1935878460})", true},
        {R"({"RewardEntries":[{"Id":0,"ItemID":"ufo","RewardType":0}],"Seconds":1935878460,"More":1})", true},
        {R"({"RewardEntries":[],"Seconds":1935878460})", false},
        {R"({"Seconds":1935878460})", false},
        {R"({"RewardEntries":[{"Id":"0","ItemID":"ufo","RewardType":0}],"Seconds":1})", false},
        {R"({"RewardEntries":[{"Id":-4,"ItemID":"ufo","RewardType":0}],"Seconds":1})", false},
        {R"({"RewardEntries":[{"Id":0,"ItemID":"ufo","RewardType":0}])", false},
        {"", false},
    };
    for (const auto& [text, collected] : cases) {
        WriteFile(DailyRewardService::RegisterFilePath(), text);
        const LogCapture log;
        const DailyRewardService service(Calendar());
        EXPECT_EQ(service.IsItemUnlocked(0), collected) << text;
        // A message is expected exactly when the text is rejected, so an accepted file must stay
        // silent as well.
        EXPECT_EQ(log.Contains("Progress.daily"), !collected) << text;
    }
}

TEST_F(DailyRewardTest, AStampBeyondTheCalendarIsHeldAtItsEnd) {
    SetClock({2031, 5, 4, 10, 0, 0});
    // Turned into ticks, ten million to the second, the two extremes would overflow 64 bits, so
    // the value has to be limited first.
    for (const std::int64_t seconds : {INT64_MIN, INT64_MAX, std::int64_t{-1}}) {
        WriteFile(
            DailyRewardService::RegisterFilePath(),
            fmt::format(R"({{"RewardEntries":[{{"Id":0,"ItemID":"ufo","RewardType":0}}],"Seconds":{}}})", seconds));
        const DailyRewardService service(Calendar());
        // A stamp before 1970 is long past and leaves the next reward due. The largest one lies in
        // the far future, so nothing is due.
        EXPECT_EQ(service.HaveUnlockingItem(), seconds < 0) << seconds;
        // An odd stamp does not make the file damaged: the collected entry is kept.
        EXPECT_THAT(service.Register().RewardEntries, ElementsAre(RewardEntry(0, "ufo", RewardType::Object)));
    }
}

}  // namespace
}  // namespace plonx
