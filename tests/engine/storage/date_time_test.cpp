/*
 * Checks how DateTime reads, prints, converts and shifts times. The fixture pins the process to
 * one time zone through TZ, since the offsets expected of local times depend on it, and puts the
 * former zone back after each test.
 */
#include <cstdlib>
#include <ctime>
#include <limits>

#include <gtest/gtest.h>

#include "engine/storage/date_time.h"

namespace engine {
namespace {

/// Runs in a zone three and a half hours behind universal time, with summer time.
class DateTimeTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) {
            _previousZone = zone;
        }
        ::setenv("TZ", "NST3:30NDT,M3.2.0,M11.1.0", 1);
        ::tzset();
    }

    // TZ belongs to the whole process, so a zone left behind would reach later tests. The C
    // library takes up the change through tzset.
    void TearDown() override {
        _previousZone ? ::setenv("TZ", _previousZone->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set, in which case TearDown removes the variable instead of setting
    // it.
    std::optional<std::string> _previousZone;
};

TEST_F(DateTimeTest, TextKeepsTicksAndKind) {
    const std::pair<const char*, DateTimeKind> cases[] = {
        {"0001-01-01T00:00:00", DateTimeKind::Unspecified},
        {"9999-12-31T23:59:59.9999999Z", DateTimeKind::Utc},
        {"2032-02-29T13:02:09.025-03:30", DateTimeKind::Local},
        // The hour that the local clock shows twice.
        {"2031-11-02T01:30:00-02:30", DateTimeKind::Local},
        {"2031-11-02T01:30:00-03:30", DateTimeKind::Local},
    };
    for (const auto& [text, kind] : cases) {
        const std::optional<DateTime> time = DateTime::FromIsoText(text);
        ASSERT_TRUE(time) << text;
        EXPECT_EQ(time->Kind(), kind);
        // The offset tells the doubled hour apart: 01:30 at -02:30 is 04:00 universal time, at
        // -03:30 it is 05:00.
        EXPECT_EQ(time->ToIsoText(), text);
    }
}

TEST_F(DateTimeTest, LocalTimeIsTheSameInstantOnAnotherClock) {
    const DateTime local({2031, 7, 1, 22, 0, 5}, DateTimeKind::Local);
    // Summer time puts the zone at -02:30 in July, so 22:00:05 becomes 00:30:05 on the next day.
    EXPECT_EQ(local.ToUtc().ToIsoText(), "2031-07-02T00:30:05Z");
    EXPECT_EQ(local.Format("%y%m%d%H%M%S"), "310701220005");
    EXPECT_EQ(DateTime::FromIsoText("2031-07-02T02:30:05+02:00"), local);
    EXPECT_EQ(local.AddSeconds(1.5).SecondsSince(local.ToUtc()), 1.5);
    EXPECT_EQ(DateTime({1970, 1, 1}, DateTimeKind::Utc).Ticks(), 621'355'968'000'000'000);
}

TEST_F(DateTimeTest, AShiftPastTheCalendarStopsAtItsEnd) {
    const DateTime start({2031, 7, 1}, DateTimeKind::Utc);
    const DateTime first({1, 1, 1}, DateTimeKind::Utc);
    const DateTime last = *DateTime::FromIsoText("9999-12-31T23:59:59.9999999Z");
    // As a count of seconds 9.2e18 still fits 64 bits, but not once it is turned into ticks. NaN
    // leaves the time as it was.
    const std::pair<DateTime, DateTime> cases[] = {
        {start.AddTicks(std::numeric_limits<std::int64_t>::max()), last},
        {start.AddTicks(std::numeric_limits<std::int64_t>::min()), first},
        // Within range of the ticks, but not of the sum.
        {start.AddTicks(std::numeric_limits<std::int64_t>::max() - 5), last},
        {start.AddSeconds(9.2e18), last},
        {start.AddSeconds(-1e300), first},
        {start.AddSeconds(std::numeric_limits<double>::infinity()), last},
        {start.AddSeconds(std::numeric_limits<double>::quiet_NaN()), start},
    };
    for (const auto& [shifted, expected] : cases) {
        EXPECT_EQ(shifted.ToIsoText(), expected.ToIsoText());
    }
}

TEST_F(DateTimeTest, OtherTextIsRefused) {
    // Each text has a flaw of its own, such as 30 February, hour 24, year 0 or a character after
    // the zone.
    for (const char* text : {"", "2031-05-04", "2031-02-30T00:00:00", "2031-05-04T24:00:00", "0000-01-01T00:00:00",
                             "2031-05-04T10:00:00.", "2031-05-04T10:00:00+2", "2031-05-04T10:00:00Zx"}) {
        EXPECT_FALSE(DateTime::FromIsoText(text)) << text;
    }
}

}  // namespace
}  // namespace engine
