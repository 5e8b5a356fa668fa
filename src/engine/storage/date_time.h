#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Which clock a DateTime is read on.
enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A date and time as a calendar and a clock show it. Months and days count from 1.
struct CalendarTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

/// A moment in the years 1 to 9999, in ticks of 100 ns since the start of the year 1. Moments compare as instants,
/// whatever their kinds; one of unspecified kind is taken as universal time.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 24 * 60 * 60;

    DateTime() = default;

    /// `ticks` is what the clock of that kind shows.
    DateTime(std::int64_t ticks, DateTimeKind kind);
    DateTime(const CalendarTime& time, DateTimeKind kind);

    /// The engine's wall clock, in the device's time zone and as universal time.
    static DateTime Now();
    static DateTime UtcNow();

    /// Reads what ToIsoText writes. A text with an offset gives the same instant in local time.
    static std::optional<DateTime> FromIsoText(std::string_view text);

    DateTimeKind Kind() const { return _kind; }

    /// What the clock of this moment's kind shows.
    std::int64_t Ticks() const;
    CalendarTime Calendar() const;

    DateTime ToUtc() const { return At(_instant, DateTimeKind::Utc); }
    DateTime ToLocal() const { return At(_instant, DateTimeKind::Local); }
    /// A shift past either end of the calendar stops at that end, whatever its size.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double seconds) const;
    double SecondsSince(const DateTime& earlier) const;

    /// "2031-05-04T13:02:09.25" with up to seven decimals, then "Z", the local offset, or nothing, by kind.
    std::string ToIsoText() const;

    /// By the patterns of strftime: "%y%m%d%H%M%S".
    std::string Format(const char* pattern) const;

    /// The date in the short form of the user's locale.
    std::string ToShortDateText() const;

    bool operator==(const DateTime& other) const { return _instant == other._instant; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _instant <=> other._instant; }

private:
    static DateTime At(std::int64_t instant, DateTimeKind kind);

    /// Universal time for a local moment too, because a local clock shows one hour of the year twice.
    std::int64_t _instant = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace engine
