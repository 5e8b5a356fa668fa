#include <cstdlib>
#include <ctime>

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

    void TearDown() override {
        _previousZone ? ::setenv("TZ", _previousZone->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

private:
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
        EXPECT_EQ(time->ToIsoText(), text);
    }
}

TEST_F(DateTimeTest, LocalTimeIsTheSameInstantOnAnotherClock) {
    const DateTime local({2031, 7, 1, 22, 0, 5}, DateTimeKind::Local);
    EXPECT_EQ(local.ToUtc().ToIsoText(), "2031-07-02T00:30:05Z");
    EXPECT_EQ(local.Format("%y%m%d%H%M%S"), "310701220005");
    EXPECT_EQ(DateTime::FromIsoText("2031-07-02T02:30:05+02:00"), local);
    EXPECT_EQ(local.AddSeconds(1.5).SecondsSince(local.ToUtc()), 1.5);
    EXPECT_EQ(DateTime({1970, 1, 1}, DateTimeKind::Utc).Ticks(), 621'355'968'000'000'000);
}

TEST_F(DateTimeTest, OtherTextIsRefused) {
    for (const char* text : {"", "2031-05-04", "2031-02-30T00:00:00", "2031-05-04T24:00:00", "0000-01-01T00:00:00",
                             "2031-05-04T10:00:00.", "2031-05-04T10:00:00+2", "2031-05-04T10:00:00Zx"}) {
        EXPECT_FALSE(DateTime::FromIsoText(text)) << text;
    }
}

}  // namespace
}  // namespace engine
